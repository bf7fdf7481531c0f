/*
 * Turns boxed battle events into text, bars and overlays on the run screen. A handler with a
 * payload unboxes it by exact type, leaves the controls alone when the type differs, and skips a
 * control that is not set. Sliders get their maximum before their value, because the value is
 * clamped to it. The tab bar and the hold button at the end react to clicks instead.
 */
#include "hud/UIRunScreen.h"

#include <algorithm>
#include <string>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/TowerHPValues.h"
#include "core/UITabBtn.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "battle/TimerData.h"

namespace {

void SetWhole(const engine::Ref<engine::ui::Text>& text, float value) {
  if (auto* t = text.Get()) t->text = std::to_string(engine::TruncToInt(value));
}

}  // namespace

void UITopRowManager::OnFirstFrame() {
  if (const CharacterInventory* wallet = CharacterInventory::instance.Get()) SetWhole(playerRubyText, wallet->playerRubies);
}

void UITopRowManager::ChangeCoinText(const engine::Box& data) {
  if (const float* coins = data.As<float>()) SetWhole(playerCoinText, *coins);
}

void UITopRowManager::ChangeRubyText(const engine::Box& data) {
  if (const float* rubies = data.As<float>()) SetWhole(playerRubyText, *rubies);
}

void UIBottomRowManager::ChangeStageText(const engine::Box& data) {
  if (const int32_t* stage = data.As<int32_t>())
    if (auto* text = stageText.Get()) text->text = "Stage " + std::to_string(*stage);
}

void UIBottomRowManager::ChangeTimer(const engine::Box& data) {
  const TimerData* timer = data.As<TimerData>();
  auto* bar = phaseTimer.Get();
  if (!timer || !bar) return;
  // Maximum first: going from a 30 second phase to a 40 second one, a value of 35 would otherwise
  // be cut to 30.
  bar->SetMaxValue(timer->maxTime);
  bar->SetValue(timer->maxTime - timer->currTime);  // the bar clamps: time overrun reads full
  // The exact comparison works because of the clamp: with a maxTime of 30 and a currTime of -0.2,
  // 30.2 is cut to 30, the maximum itself.
  if (auto* overlay = killEnemiesOverlay.Get()) overlay->SetActive(bar->Value() == bar->MaxValue());
}

void UITowerStats::SetTowerHP(const engine::Box& data) {
  const TowerHPValues* hp = data.As<TowerHPValues>();
  if (!hp) return;
  // The fatal hit leaves the tower below 0 (an extra life heals from there); the screen shows 0.
  const float shown = std::max(hp->currHP, 0.0f);
  if (auto* bar = hpSlider.Get()) {
    bar->SetMaxValue(hp->maxHP);
    bar->SetValue(shown);
  }
  SetWhole(hpText, shown);
}

void UITowerStats::SetTowerStats() {
  const CharacterStats* stats = CharacterStats::instance.Get();
  if (!stats) return;
  if (auto* t = towerDmgText.Get()) t->text = std::to_string(stats->GetFinalOffenseStat());
  if (auto* t = hpRegenText.Get()) t->text = std::to_string(stats->GetFinalDefenseStat());
}

void UIBuffCooldownIcon::SetIcon(const engine::Box& data) {
  const float* seconds = data.As<float>();
  if (!seconds) return;
  if (auto* bar = cooldownSlider.Get()) {
    bar->SetMaxValue(*seconds);
    // A boost that comes during another starts the count anew. A bar left full by the last one
    // would make OnFrame hide the icon at once.
    bar->SetValue(0.0f);
  }
  gameObject().SetActive(true);
}

void UIBuffCooldownIcon::OnFrame() {
  auto* bar = cooldownSlider.Get();
  if (!bar) return;
  bar->SetValue(bar->Value() + GetEngine().time().unscaledDeltaTime());
  if (bar->Value() >= bar->MaxValue()) gameObject().SetActive(false);
}

void UIGameplayTabManager::OpenTab(UITabBtn* tabBtn) {
  if (!tabBtn) return;
  const auto* screen = tabBtn->connectedScreen.Get();
  // Read before the loop hides the screens; after it the clicked tab would read as closed and open
  // again.
  const bool wasOpen = screen && screen->ActiveSelf();
  // A copy: a hidden screen may change the list.
  const auto tabs = allTabBtns;
  for (const auto& tab : tabs)
    if (auto* t = tab.Get()) t->HideScreen();
  if (wasOpen) {
    for (const auto& tab : tabs)
      if (auto* t = tab.Get()) t->ResetColor();
  } else {
    tabBtn->ShowScreen();
  }
  FireEvent(onShowFollowCamera, engine::Box(!wasOpen));
}

void UIContinueBtn::OnPointerDown() { isPressed = true; }

void UIContinueBtn::OnPointerUp() { Reset(); }

// Scaled time: at game speed 2 a press ends after 0.25 real seconds, and while paused it lasts
// until the pointer goes up.
void UIContinueBtn::OnFrame() {
  if (!isPressed) return;
  timePressed += GetEngine().time().deltaTime();
  if (timePressed >= 0.5f) Reset();
}

void UIContinueBtn::Reset() {
  isPressed = false;
  timePressed = 0.0f;
}
