#pragma once
#include <memory>

#include "battle/Enemy.h"
#include "core/GameEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SOBossChallengeDatabase;

// The boss of a boss fight: one per scene, not pooled. Its health is its own double, apart from its
// hit-point record, so it never dies: at 0 it stays on the field and each further hit announces
// the kill again. It grows 20% stronger and heavier every 10 scaled seconds and pays run coins for
// every 100 damage it takes.
class DamageChallengeBossEnemy : public Enemy {
 public:
  static engine::Ref<DamageChallengeBossEnemy> instance;

  static constexpr float kGrowthInterval = 10.0f;
  static constexpr float kGrowthFactor = 1.2f;
  static constexpr float kDamagePerPayout = 100.0f;
  static constexpr float kMoveSpeed = 0.1f;

  std::shared_ptr<SOBossChallengeDatabase> bossChallengeDatabase;
  double currentHealth = 0.0;
  float dmgCoinCounter = 0.0f;
  float scalingCounter = 0.0f;
  double damageTaken = 0.0;  // every hit's damage summed, for the damage challenge's score
  engine::Ref<engine::ui::Text> bossNameText;
  engine::Ref<engine::ui::Slider> healthSlider;
  engine::Ref<engine::ui::Text> healthText;
  std::shared_ptr<GameEvent> onDamageChallengeBossKilled;  // no payload, every hit at or below 0

  // Health and damage of the level; an index past the table takes its last entry.
  void SetStats(int levelIndex);
  void TakeDamage(float damage) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void ShowHealth();
};
