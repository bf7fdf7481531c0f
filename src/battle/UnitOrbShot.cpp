#include "battle/UnitOrbShot.h"

#include <cmath>
#include <numbers>

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/ParticlePool.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

void UnitOrbShot::SetOrb(float newDmg, engine::Vec2 newStartPos) {
  hasReleased = false;
  const EnemySpawner* spawner = EnemySpawner::instance.Get();
  targetedEnemy = spawner ? spawner->GetRandomSpawnedEnemy() : nullptr;
  direction = engine::Random::Global().Range(0, 2) == 0 ? 1 : -1;
  startPos = newStartPos;
  gameObject().SetPosition({startPos.x, startPos.y, 0.0f});
  if (auto* trail = _trailRenderer ? _trailRenderer.Get() : GetComponent<engine::TrailRenderer>()) trail->Clear();
  dmg = newDmg;
}

void UnitOrbShot::DestroyOrb() {
  if (hasReleased) return;
  hasReleased = true;
  if (ParticlePool* pools = ParticlePool::instance.Get())
    ParticlePool::PlayAt(pools->enemyHitParticlePool(), Position().XY());
  if (manager)
    manager->Release(*this);
  else
    gameObject().SetActive(false);
}

float UnitOrbShot::LookAt2D(engine::Vec2 forward) {
  return std::atan2(forward.y, forward.x) * 180.0f / std::numbers::pi_v<float>;
}

void UnitOrbShot::OnFrame() {
  Enemy* target = targetedEnemy.Get();
  if (!target || target->Position().y >= 7.0f) {
    DestroyOrb();
    return;
  }
  if (!target->gameObject().ActiveInHierarchy()) {
    DestroyOrb();
    return;
  }
  const engine::Vec2 t = target->Position().XY();
  const engine::Vec2 o = Position().XY();
  const float dt = GetEngine().time().deltaTime();
  const float d = t.y - startPos.y;

  engine::Vec2 next;
  if (d == 0.0f) {
    // Fired from the target's own height: the arc has no length, so the orb is there at once.
    next = t;
  } else {
    // y climbs |d| per second toward the target, from above as from below.
    const float span = std::fabs(d);
    const float step = span * dt;
    const float gap = t.y - o.y;
    next.y = std::fabs(gap) <= step ? t.y : o.y + (gap >= 0.0f ? step : -step);
    // The share of the height covered: u / d is |u| / |d| while the orb is on its way.
    const float u = next.y - startPos.y;
    float progress = u / d;
    progress = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    // Sideways bulge: 0 at both ends, arcHeight x direction half way.
    next.x = startPos.x + progress * (t.x - startPos.x) +
             (next.y - t.y) * (u * arcHeight * static_cast<float>(direction)) / (span * span * -0.25f);
  }
  gameObject().SetRotationZ(std::atan2(next.y - o.y, next.x - o.x) * 180.0f / std::numbers::pi_v<float>);
  gameObject().SetPosition({next.x, next.y, 0.0f});

  if ((t - next).SqrLength() < 1e-10f) {
    target->TakeDamage(dmg);
    DestroyOrb();
  }
}
