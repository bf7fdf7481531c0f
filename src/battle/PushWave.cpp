/*
 * Drives one knockback wave. SetPushWave places it, arms it and starts its timer; each frame then
 * moves it along its own up axis while trigger contacts push enemies, until the timer switches it
 * off and destroys it.
 */
#include "battle/PushWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/Enemy.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void PushWave::SetPushWave(float strength) {
  gameObject().SetPosition({kStartPos.x, kStartPos.y, 0.0f});
  pushedEnemies.clear();
  pushStrength = strength;
  gameObject().SetActive(true);
  // At the default speed of 5, these 8 seconds carry an unrotated wave 40 units, from y -14 to 26.
  GetEngine().Invoke(*this, "DisableWave", kLifeTime, [this] { DisableWave(); });
}

void PushWave::DisableWave() {
  gameObject().SetActive(false);
  // A finished wave is never used again.
  GetEngine().Destroy(gameObject());
}

void PushWave::OnFrame() {
  const float radians = gameObject().RotationZ() * std::numbers::pi_v<float> / 180.0f;
  // The up axis turned by the Z rotation: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
  const engine::Vec3 up{-std::sin(radians), std::cos(radians), 0.0f};
  const float step = speed * GetEngine().time().deltaTime();
  gameObject().SetPosition(gameObject().Position() + up * step);
}

void PushWave::OnTriggerEnter(engine::Collider& other) {
  Enemy* enemy = other.gameObject().GetComponent<Enemy>();
  if (!enemy) return;
  // Compares lives, not just objects, so an enemy object reused for a new life can be pushed
  // again.
  const engine::UseRef<Enemy> life(enemy);
  if (std::find(pushedEnemies.begin(), pushedEnemies.end(), life) != pushedEnemies.end()) return;
  enemy->ApplyKnockback(pushStrength);
  pushedEnemies.push_back(life);
}
