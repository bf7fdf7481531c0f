/*
 * Adds up frame time while isUpgrading is set and disables the canvas at kShowTime;
 * ContinueClicked can end it sooner.
 */
#include "services/promo/UIAdUpgradeManager.h"

#include "engine/core/Engine.h"

void UIAdUpgradeManager::OnFrame() {
  if (!isUpgrading) return;
  upgradeTime += GetEngine().time().deltaTime();
  if (upgradeTime >= kShowTime) ContinueClicked();
}

void UIAdUpgradeManager::ContinueClicked() {
  isUpgrading = false;
  if (auto* canvas = upgradeCanvas.Get()) canvas->SetEnabled(false);
}
