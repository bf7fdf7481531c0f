#pragma once
#include <string>

#include "engine/ui/UIDriver.h"

// Autoplay at the home hub, through its buttons as a player would: it reads the first-run panels
// through, answers the resume-run popup (continuing while loads are left, else abandoning) and
// moves between the hub's tabs.
namespace autoplay_home {

inline constexpr const char* kStartButton = "HomeCanvas/Sections/HomeScreen/StartBtn";
inline constexpr const char* kHomeTab = "HomeCanvas/TabBar/HomeTab";
inline constexpr const char* kContinueButton = "HomeCanvas/MidRunPopup/Panel/LoadsBtns/ContinueBtn";
inline constexpr const char* kRewardPopup = "PersistentUICanvas/RewardToast/Content";

// Presses through whatever covers the hub. Returns true when it continued a saved run (the run
// scene is then on its way); false when the hub is free to use. A failed press goes to `error`
// (when empty).
bool AnswerHomePopups(engine::ui::UIDriver& ui, std::string& error);
// Closes the reward popup that a purchase or a claim opens over every screen (a skin bought in the
// market, a quest paid); nothing when none is open.
void AnswerRewardPopup(engine::ui::UIDriver& ui, std::string& error);
// A section's tab ("HomeCanvas/TabBar/<Name>Tab") is there and not covered by its lock.
bool IsTabOpen(engine::ui::UIDriver& ui, const std::string& tab);
// Opens a section's tab ("Workshop", "Home", ...); false if the tab is missing, locked or covered.
bool OpenHomeTab(engine::ui::UIDriver& ui, const std::string& section, std::string& error);

}  // namespace autoplay_home
