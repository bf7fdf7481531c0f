#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "core/UITabManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The run screen's views. Each is passive: it shows what the battle's events tell it, ignores a
// payload of any other type, and keeps no state beyond its controls.

// Run coins and rubies as whole numbers (truncated toward zero: 99.99 coins show 99).
class UITopRowManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> playerCoinText;
  engine::Ref<engine::ui::Text> playerRubyText;

  // A resumed run starts with its saved rubies, and no ruby event comes until the next payout:
  // the first frame shows what the run wallet holds.
  void OnFirstFrame() override;
  void ChangeCoinText(const engine::Box& data);  // boxed float only
  void ChangeRubyText(const engine::Box& data);  // boxed float only
};

// The stage number, the stage phase's bar and the kill-enemies overlay shown once the phase time
// is used up.
class UIBottomRowManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> stageText;
  engine::Ref<engine::ui::Slider> phaseTimer;
  engine::Ref<engine::GameObject> killEnemiesOverlay;

  void ChangeStageText(const engine::Box& data);  // boxed int32
  // A TimerData: the bar fills as time runs out; the overlay shows exactly when the bar is full.
  // Between phases nothing comes, so the overlay keeps its last state.
  void ChangeTimer(const engine::Box& data);
};

// The tower's hit points and its offense and defense ratings.
class UITowerStats : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> hpSlider;
  engine::Ref<engine::ui::Text> hpText;
  engine::Ref<engine::ui::Text> hpRegenText;  // the defense rating
  engine::Ref<engine::ui::Text> towerDmgText;  // the offense rating

  void OnFirstFrame() override { SetTowerStats(); }
  void SetTowerHP(const engine::Box& data);  // boxed TowerHPValues; below 0 shows as 0
  // Reads the run stats; without them the texts stay as they are. Also answers every run level gained.
  void SetTowerStats();
};

// The countdown of a timed boost. It fills by real frame time, also while the game is paused and
// whatever the game speed, and hides itself when full.
class UIBuffCooldownIcon : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> cooldownSlider;

  void SetIcon(const engine::Box& data);  // boxed float: the boost's length in seconds
  void OnFrame() override;
};

// The run's tab bar: clicking the open tab closes every panel (and every button reads selected);
// any other tab opens alone. Each click fires `onShowFollowCamera` once: true when a panel opened.
class UIGameplayTabManager : public UITabManager {
 public:
  std::shared_ptr<GameEvent> onShowFollowCamera;

  void OpenTab(UITabBtn* tabBtn) override;
};

// A hold button: a press lasts at most half a scaled second. Nothing in the game reads it.
class UIContinueBtn : public engine::Component {
 public:
  bool isPressed = false;
  float timePressed = 0.0f;

  void OnPointerDown();
  void OnPointerUp();
  void OnFrame() override;

 private:
  void Reset();
};
