#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

// Filming shortcuts: C adds run coins, B lowers the boss bar a little.
class AdGameplayInputListener : public engine::Component {
 public:
  std::shared_ptr<GameEvent> onPlayerCoinAdd;  // boxed int kCoinsPerPress, wired to the run wallet
  engine::Ref<engine::ui::Slider> bossHPSlider;

  static constexpr int kCoinsPerPress = 100;
  static constexpr float kBossBarStep = 0.01f;

 protected:
  void OnFrame() override;
};
