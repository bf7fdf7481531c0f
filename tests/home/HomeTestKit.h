#pragma once
#include <string>

#include "engine/ui/UIDriver.h"

inline constexpr const char* kHomeStart = "HomeCanvas/Sections/HomeScreen/StartBtn";
inline constexpr const char* kHomeStagePanel = "HomeCanvas/Sections/HomeScreen/StagePanel/";
inline constexpr const char* kMidRunPanel = "HomeCanvas/MidRunPopup/Panel/";

// Reads the first-run panels through as a player would, so the hub underneath can be used.
inline void PassFirstRunPanels(engine::ui::UIDriver& ui) {
  for (const char* panel : {"HomeCanvas/WorkshopTutorial", "HomeCanvas/CardsTutorial"})
    for (int step = 0; step < 5 && ui.IsShown(panel); ++step) ui.Click(std::string(panel) + "/Panel/NextBtn");
}
