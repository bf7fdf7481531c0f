/*
 * Keeps the lists of live enemies in step with the object pool: taking an enemy appends and
 * announces it, releasing one switches it off, unlists it and then announces it. Bosses join their
 * second list later, from Enemy::SetEnemy, because the pool hands an enemy out before its type is
 * set. List entries stand for one life of an enemy, so queries check what they resolve to.
 * Separately, an event sets the fog's switch and damage, and the frame step broadcasts that
 * damage.
 */
#include "battle/EnemySpawner.h"

#include <algorithm>

#include "battle/CharacterStats.h"
#include "battle/UnitHP.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "ultra/DecayingFogData.h"

engine::Ref<EnemySpawner> EnemySpawner::instance;

EnemySpawner::EnemySpawner(Def def)
    : enemySprites(std::move(def.enemySprites)), enemyPrefab(std::move(def.enemyPrefab)) {
  engine::PoolDef<Enemy> pool;
  pool.create = [this] { return CreatePooledMob(); };
  pool.onGet = [this](Enemy& enemy) { OnMobGet(enemy); };
  pool.onRelease = [this](Enemy& enemy) { OnMobRelease(enemy); };
  pool.onDestroy = [](Enemy& enemy) { enemy.GetEngine().Destroy(enemy.gameObject()); };
  pool.collectionCheck = true;
  pool.defaultCapacity = 10;
  pool.maxSize = 10000;
  enemyMobPool_ = std::make_unique<engine::ObjectPool<Enemy>>(std::move(pool));
}

EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::OnCreate() { instance = this; }

void EnemySpawner::OnDestroyed() {
  // A spawner that has registered itself since then keeps its place.
  if (instance == this) instance.Reset();
}

void EnemySpawner::OnFrame() {
  if (!isDecayingFogActive) return;
  decayingFogDamageCounter += GetEngine().time().deltaTime();
  if (decayingFogDamageCounter >= 0.5f) {
    FireEvent(onDamageAllEnemies, engine::Box(decayingFogDamage));
    // Overshoot is dropped, not carried over: with 0.2 s frames the fog ticks every 0.6 s.
    decayingFogDamageCounter = 0.0f;
  }
}

Enemy* EnemySpawner::CreatePooledMob() {
  if (!enemyPrefab) {
    engine::Log::PrintError("EnemySpawner: no enemy template");
    return nullptr;
  }
  engine::GameObject& root = GetEngine().Instantiate(enemyPrefab, &gameObject());
  auto* enemy = root.GetComponent<Enemy>();
  if (!enemy) {
    engine::Log::PrintError("EnemySpawner: the enemy template has no Enemy");
    GetEngine().Destroy(root);
    return nullptr;
  }
  enemy->spawner = this;
  if (!enemy->unitHP) enemy->unitHP = root.GetComponent<UnitHP>();
  if (auto* hp = enemy->unitHP.Get()) hp->SetUnitSpriteList(enemySprites);
  return enemy;
}

void EnemySpawner::OnMobGet(Enemy& enemy) {
  spawnedEnemies_.emplace_back(&enemy);
  if (onEnemySpawn.HasSubscribers()) onEnemySpawn.Invoke(&enemy);
}

void EnemySpawner::OnMobRelease(Enemy& enemy) {
  enemy.gameObject().SetActive(false);
  const engine::UseRef<Enemy> ref(&enemy);  // the life that ends now
  if (auto it = std::find(spawnedEnemies_.begin(), spawnedEnemies_.end(), ref); it != spawnedEnemies_.end())
    spawnedEnemies_.erase(it);
  // The type still belongs to the ending life, since only the next SetEnemy changes it.
  if (enemy.enemyType == EnemyType::Boss)
    if (auto it = std::find(spawnedBosses_.begin(), spawnedBosses_.end(), ref); it != spawnedBosses_.end())
      spawnedBosses_.erase(it);
  // Must come after the erasing: the stage manager's handler ends the stage only if it finds the
  // live list empty.
  onEnemyReleased.Invoke(&enemy);
}

Enemy* EnemySpawner::GetClosestEnemy() const {
  Enemy* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& ref : spawnedEnemies_) {
    Enemy* enemy = ref.Get();
    if (!enemy) continue;
    const engine::Vec3 p = enemy->Position();
    // Sideways offset weighs little from so far below: (3, 0) gives 10009, as much as a height of
    // about 0.045 at x = 0.
    const float distance = p.x * p.x + (p.y + 100.0f) * (p.y + 100.0f) + p.z * p.z;
    if (!best || distance < bestDistance) {  // ties keep the earlier enemy
      best = enemy;
      bestDistance = distance;
    }
  }
  return best;
}

namespace {

// Null for an empty list, and also when the drawn entry no longer resolves; there is no second
// draw.
Enemy* RandomOf(const std::vector<engine::UseRef<Enemy>>& list) {
  if (list.empty()) return nullptr;
  const int index = engine::Random::Global().Range(0, static_cast<int>(list.size()));
  return list[static_cast<size_t>(index)].Get();
}

}  // namespace

Enemy* EnemySpawner::GetRandomSpawnedEnemy() const { return RandomOf(spawnedEnemies_); }

Enemy* EnemySpawner::GetRandomSpawnedBoss() const { return RandomOf(spawnedBosses_); }

void EnemySpawner::AddBoss(Enemy& enemy) {
  const engine::UseRef<Enemy> ref(&enemy);
  // Setting up the same life twice must not list it twice, as a release erases one entry.
  if (std::find(spawnedBosses_.begin(), spawnedBosses_.end(), ref) == spawnedBosses_.end())
    spawnedBosses_.push_back(ref);
}

void EnemySpawner::SetBlackHole(engine::GameObject* blackhole) {
  blackholeObject = blackhole;
  // With a null object the switch still goes on, but Enemy::Steer then falls through to normal
  // walking.
  isBlackHoleActive_ = true;
}

void EnemySpawner::SetDecayingFog(const engine::Box& data) {
  const DecayingFogData* fog = data.As<DecayingFogData>();
  if (!fog) return;
  isDecayingFogActive = fog->isActive;
  const CharacterStats* stats = CharacterStats::instance.Get();
  const float unitDmg = stats && stats->finalUnitDmg ? stats->finalUnitDmg->finalStat : 0.0f;
  decayingFogDamage = fog->damagePercent * unitDmg;
}

void EnemySpawner::SetDecoyMinion(const engine::Box& data) {
  if (const bool* active = data.As<bool>()) isDecoyActive = *active;
}

void EnemySpawner::AddSpecialEnemyToEnemyList(Enemy* enemy) {
  // Bypasses the pool's get, so onEnemySpawn stays silent, yet the enemy counts as live for
  // queries and the stage end.
  if (enemy) spawnedEnemies_.emplace_back(enemy);
}
