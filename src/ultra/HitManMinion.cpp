/*
 * Follows one enemy until it is gone or inactive, then takes the closest, hovering 0.75 above it
 * and hitting every half second.
 */
#include "ultra/HitManMinion.h"

#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemyStageManager.h"
#include "engine/core/Engine.h"

void HitManMinion::OnFrame() {
  damageCounter += GetEngine().time().deltaTime();
  Enemy* target = targetedEnemy.Get();
  if (!target || !target->gameObject().ActiveInHierarchy()) {
    const EnemyStageManager* stages = EnemyStageManager::instance.Get();
    targetedEnemy = stages ? stages->closestEnemy() : engine::UseRef<Enemy>{};
    target = targetedEnemy.Get();
  }
  // The counter has already advanced, so time spent without a target in reach counts toward the
  // next hit, which may then land at once.
  if (!target || !target->gameObject().ActiveInHierarchy() || target->Position().y > kHighestTargetY) return;
  const engine::Vec3 at = target->Position();
  gameObject().SetPosition({at.x, at.y + 0.75f, at.z});
  if (damageCounter >= 0.5f) {
    const CharacterStats* stats = CharacterStats::instance.Get();
    const float unitDmg = stats && stats->finalUnitDmg ? stats->finalUnitDmg->finalStat : 0.0f;
    target->TakeDamage(damageAmt * unitDmg * 0.5f);
    damageCounter = 0.0f;
  }
}
