/*
 * Checks two keys each frame: one fires the coin event, the other steps the slider down by 0.01 if
 * there is one.
 */
#include "services/promo/AdGameplayInputListener.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

void AdGameplayInputListener::OnFrame() {
  const engine::Input& input = GetEngine().input();
  if (input.GetKeyDown('C')) FireEvent(onPlayerCoinAdd, kCoinsPerPress);
  if (input.GetKeyDown('B'))
    if (auto* slider = bossHPSlider.Get()) slider->SetValue(slider->Value() - kBossBarStep);
}
