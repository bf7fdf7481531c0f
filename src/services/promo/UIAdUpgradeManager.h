#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

// The mock upgrade panel of the filming scenes: it closes itself three scaled seconds after it
// starts upgrading. The timer is never reset, so a second showing closes at once.
class UIAdUpgradeManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> upgradeCanvas;
  float upgradeTime = 0;
  bool isUpgrading = false;

  void ContinueClicked();

  static constexpr float kShowTime = 3.0f;

 protected:
  void OnFrame() override;
};
