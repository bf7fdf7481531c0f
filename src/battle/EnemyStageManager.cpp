#include "battle/EnemyStageManager.h"

#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "battle/SOStageData.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "battle/TimerData.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

engine::Ref<EnemyStageManager> EnemyStageManager::instance;

namespace {

const SOStageData* TableOf(const engine::Ref<GameplayManager>& controller) {
  const GameplayManager* manager = controller.Get();
  return manager ? manager->currStageData().get() : nullptr;
}

const EnemyData* BlockAt(const SOStageData* table, int index) {
  if (!table || index < 0 || static_cast<size_t>(index) >= table->allEnemyData.size()) return nullptr;
  return &table->allEnemyData[static_cast<size_t>(index)];
}

float FinalValue(const CharacterStats::Record& slot) { return slot ? slot->finalStat : 0.0f; }

}  // namespace

void EnemyStageManager::OnCreate() {
  instance = this;
  gameplayManager = gameObject().GetComponentInParent<GameplayManager>(true);
  if (EnemySpawner* spawner = enemySpawner.Get())
    spawner->onEnemyReleased.Add(this, &EnemyStageManager::OnEnemyReleased);
}

void EnemyStageManager::OnDestroyed() {
  if (EnemySpawner* spawner = enemySpawner.Get())
    spawner->onEnemyReleased.Remove(this, &EnemyStageManager::OnEnemyReleased);
  if (instance == this) instance.Reset();
}

void EnemyStageManager::OnFirstFrame() { stageTimer = kFirstStageTimer; }

const EnemyData* EnemyStageManager::currentEnemyData() const {
  return BlockAt(TableOf(gameplayManager), currentBlock_);
}

const EnemyData* EnemyStageManager::previousEnemyData() const {
  return BlockAt(TableOf(gameplayManager), previousBlock_);
}

void EnemyStageManager::SetCurrStageEnemyData(const engine::Box& data) {
  const int* stage = data.As<int>();
  if (!stage) return;
  const SOStageData* table = TableOf(gameplayManager);

  RollStatSkips();
  initialEnemyNum = 0;
  if (table && !table->allEnemyData.empty()) {
    const int block = table->GetBlockIndex(*stage);
    if (block >= 0) {
      currentBlock_ = block;
      previousBlock_ = block - 1;
    } else if (currentBlock_ < 0) {
      // A run that starts past the table (a resume far out) has no earlier block: the last one it is.
      currentBlock_ = static_cast<int>(table->allEnemyData.size()) - 1;
      previousBlock_ = currentBlock_ - 1;
    }
    table->AppendStageSpawns(*stage, currentBlock_, currentEnemyTypeSpawns);
    // A stage that adds nobody while nobody is left would never end; the last block's final-stage
    // bag keeps the run going.
    if (currentEnemyTypeSpawns.TotalNumLeft() <= 0 && FieldIsEmpty())
      currentEnemyTypeSpawns.CopyEnemyList(table->allEnemyData.back().finalStageSpawn);
  }
  initialEnemyNum = currentEnemyTypeSpawns.TotalNumLeft();
  Invoke("StartNextStage", kStartNextStageDelay, [this] { StartNextStage(); });
}

void EnemyStageManager::RollStatSkips() {
  const CharacterStats* stats = CharacterStats::instance.Get();
  if (!stats || !stats->upgradeDatabase || !stats->upgradeDatabase->IsTierUnlocked("Enemy Stat Skip")) return;
  engine::Random& random = engine::Random::Global();
  const int hpDraw = random.Range(0, 100);
  const int dmgDraw = random.Range(0, 100);
  // A final value of 0 still skips on a draw of 0.
  if (FinalValue(stats->enemyHPStatSkip) >= static_cast<float>(hpDraw)) ++hpLevelsToSkip;
  if (FinalValue(stats->enemyDmgStatSkip) >= static_cast<float>(dmgDraw)) ++dmgLevelsToSkip;
}

void EnemyStageManager::StartNextStage() {
  isStageInProgress = true;
  stageTimer = defaultEnemyTimer;
}

void EnemyStageManager::OnFrame() {
  const float dt = GetEngine().time().deltaTime();
  closestUnitCounter += dt;
  if (stageTimer > 0.0f) {
    if (currentEnemyTypeSpawns.HasEnemiesToSpawn()) {
      spawnTimer += dt;
      // No enemy to count gives no pace at all (an endless interval), hence no spawn.
      if (initialEnemyNum > 0 && spawnTimer >= defaultEnemyTimer / static_cast<float>(initialEnemyNum)) {
        SpawnEnemy();
        spawnTimer = 0.0f;
        ++enemyNum;
      }
    }
    stageTimer -= dt;
    // A fresh record each frame for anyone who keeps one; when nobody kept the last, it is refilled
    // instead, so the running timer allocates nothing.
    if (!timerPayload_ || timerPayload_.use_count() > 1) timerPayload_ = std::make_shared<TimerData>();
    timerPayload_->currTime = stageTimer;
    timerPayload_->maxTime = defaultEnemyTimer;
    FireEvent(onTimerChange, engine::Box(timerPayload_));
  } else if (currentEnemyTypeSpawns.HasEnemiesToSpawn() && FieldIsEmpty() && !IsInvoking("StartNextStage")) {
    // The timer ran out before the stage's only enemy came (the spawn pace fell a rounding step
    // short of the timer): with nobody left to clear, no release could ever end the stage.
    SpawnEnemy();
    spawnTimer = 0.0f;
    ++enemyNum;
  }
  if (closestUnitCounter >= kClosestEnemyRefresh) {
    const EnemySpawner* spawner = enemySpawner.Get();
    closestEnemy_ = spawner ? spawner->GetClosestEnemy() : nullptr;
    closestUnitCounter = 0.0f;
  }
}

void EnemyStageManager::SpawnEnemy() {
  EnemySpawner* spawner = enemySpawner.Get();
  if (!spawner) return;
  Enemy* enemy = spawner->enemyMobPool().Get();
  if (!enemy) return;
  enemy->gameObject().SetPosition(GetRandomPosOffScreen());
  enemy->gameObject().SetActive(true);
  const EnemyType type = GetSpawnedEnemyType();
  enemy->SetEnemy(type, GetCurrEnemyStats());
}

void EnemyStageManager::OnEnemyReleased(Enemy* /*enemy*/) {
  if (FieldIsEmpty()) FireEvent(onStageNumIncrease);
}

bool EnemyStageManager::FieldIsEmpty() const {
  const EnemySpawner* spawner = enemySpawner.Get();
  return !spawner || spawner->spawnedEnemies().empty();
}

FinalEnemyStats EnemyStageManager::GetCurrEnemyStats() const {
  const GameplayManager* manager = gameplayManager.Get();
  const SOStageData* table = TableOf(gameplayManager);
  if (!manager || !table) return {};
  return table->GetEnemyStats(manager->stageNum(), hpLevelsToSkip, dmgLevelsToSkip, TierMultiplier());
}

float EnemyStageManager::TierMultiplier() const {
  const PlayerManager* profile = PlayerManager::instance.Get();
  if (const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr)
    return tracked->GetCurrentTierMultiplier();
  // A battle opened on its own plays the first tier.
  const SOStageData* table = TableOf(gameplayManager);
  return table && !table->tierDifficultyMultipliers.empty() ? table->tierDifficultyMultipliers.front() : 1.0f;
}

EnemyType EnemyStageManager::GetSpawnedEnemyType() {
  if (!currentEnemyTypeSpawns.HasEnemiesToSpawn()) return EnemyType::Normal;
  return currentEnemyTypeSpawns.GetEnemyTypeToSpawn();
}

engine::Vec3 EnemyStageManager::GetRandomPosOffScreen() const {
  return {engine::Random::Global().Range(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnY, 0.0f};
}
