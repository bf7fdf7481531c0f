/*
 * Clears what covers the home hub and switches its tabs, using UI paths alone. The functions share
 * no state: each looks at what is shown, presses, and lets a frame pass where the screen has to
 * catch up. A failed press leaves its message in the caller's error.
 */
#include "AutoplayHome.h"

namespace autoplay_home {

namespace {

constexpr const char* kTutorials[] = {"HomeCanvas/WorkshopTutorial", "HomeCanvas/CardsTutorial"};
constexpr const char* kPopup = "HomeCanvas/MidRunPopup";
constexpr const char* kAbandonButtons[] = {"HomeCanvas/MidRunPopup/Panel/LoadsBtns/AbandonBtn",
                                           "HomeCanvas/MidRunPopup/Panel/NoLoadsBtns/AbandonBtn"};
constexpr int kMaxTutorialSteps = 10;

// Keeps the first failure: a later one does not overwrite an error already held.
bool Press(engine::ui::UIDriver& ui, const std::string& path, std::string& error) {
  const engine::ui::UIResult pressed = ui.Click(path);
  if (!pressed && error.empty()) error = pressed.error;
  return static_cast<bool>(pressed);
}

}  // namespace

void AnswerRewardPopup(engine::ui::UIDriver& ui, std::string& error) {
  if (!ui.IsShown(kRewardPopup)) return;
  Press(ui, std::string(kRewardPopup) + "/Card/CloseBtn", error);
  ui.WaitFrames(1);
}

bool AnswerHomePopups(engine::ui::UIDriver& ui, std::string& error) {
  // The reward popup lies over everything, the resume popup over the tutorial panels: in that order.
  AnswerRewardPopup(ui, error);
  if (ui.IsShown(kPopup)) {
    // Returns at once on continue, leaving the tutorial panels alone because the run scene is
    // about to replace the hub.
    if (ui.IsShown(kContinueButton)) return Press(ui, kContinueButton, error);
    // The popup has two layouts, each with its own abandon button; the one on show is pressed.
    for (const char* abandon : kAbandonButtons)
      if (ui.IsShown(abandon)) {
        Press(ui, abandon, error);
        break;
      }
    ui.WaitFrames(1);
  }
  for (const char* tutorial : kTutorials)
    for (int step = 0; step < kMaxTutorialSteps && ui.IsShown(tutorial); ++step)
      if (!Press(ui, std::string(tutorial) + "/Panel/NextBtn", error)) break;
  return false;
}

bool IsTabOpen(engine::ui::UIDriver& ui, const std::string& tab) { return ui.IsShown(tab) && !ui.IsShown(tab + "/Lock"); }

bool OpenHomeTab(engine::ui::UIDriver& ui, const std::string& section, std::string& error) {
  // "Workshop" becomes "HomeCanvas/TabBar/WorkshopTab".
  const std::string tab = "HomeCanvas/TabBar/" + section + "Tab";
  if (!IsTabOpen(ui, tab)) return false;
  if (!Press(ui, tab, error)) return false;
  ui.WaitFrames(1);
  return true;
}

}  // namespace autoplay_home
