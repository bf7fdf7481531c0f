#pragma once
#include <optional>

#include "core/RewardDisplayInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The reward toast: a reward's picture and title, shown until its close button is pressed.
class UIRewardPopupManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> contentContainer;
  engine::Ref<engine::ui::Image> rewardImage;
  engine::Ref<engine::ui::Text> rewardText;

  // Response: a RewardDisplayInfo is shown (replacing the one on screen), or kept until the hold
  // ends; anything else is ignored.
  void SetPopup(const engine::Box& data);
  // Response to "onPrizeDisplayHold" (a boxed bool): true holds, false shows what was held.
  void HoldDisplay(const engine::Box& data);
  // Wired to the toast's close button.
  void CloseWindow();

 private:
  void Show(const RewardDisplayInfo& info);
  bool held_ = false;
  std::optional<RewardDisplayInfo> pending_;
};
