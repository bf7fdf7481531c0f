#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The resume-run popup: what the interrupted run holds and how many of its loads are left, with
// continue (while loads are left) and abandon, which pays the run's saved rubies. Opened by the
// hub's start order; the popup covers the home screen, so nothing else starts until it is answered.
class UIMidRunPopup : public engine::Component {
 public:
  static constexpr int kMaxLoads = 10;

  engine::Ref<engine::ui::Text> tierText;
  engine::Ref<engine::ui::Text> stageText;
  engine::Ref<engine::ui::Text> coinsText;
  engine::Ref<engine::ui::Text> rubiesText;
  engine::Ref<engine::ui::Text> loadsRemaining;
  engine::Ref<engine::GameObject> loadsRemainingBtnContainer;  // offers continuing
  engine::Ref<engine::GameObject> noLoadsBtnContainer;         // offers only abandoning

  // Fills and shows the popup.
  void SetPopup();
  // Resumes the saved run through the loading scene.
  void ContinueClicked();
  // Pays the saved rubies and clears the run, in one save batch; the popup closes.
  void CancelClicked();
};
