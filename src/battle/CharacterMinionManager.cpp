/*
 * Spawns and tracks the player's minions. OnFrame runs two counters, one that spawns a minion when
 * the rate and the maximum allow it and one that picks the front-most minion again. Every spawn
 * goes through TakeUnit and the object pool, whose callbacks build, activate and put away units.
 * Units are reused, so lists and delayed work hold a UseRef, which stands for one life of a unit
 * and not for the object. Normal and mega minions enter the live list; split and necromancy
 * minions stay out of it, so they neither fill the army nor get picked as front-most.
 */
#include "battle/CharacterMinionManager.h"

#include <algorithm>

#include "battle/BattleLinks.h"
#include "battle/Enemy.h"
#include "battle/UnitHP.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

engine::Ref<CharacterMinionManager> CharacterMinionManager::instance;

CharacterMinionManager::CharacterMinionManager(Def def)
    : unitPrefab(std::move(def.unitPrefab)), godModTesting(def.godModTesting) {
  // The callbacks capture this, so the pool belongs to the manager and must not be used after it
  // is gone.
  engine::PoolDef<CharacterUnit> pool;
  pool.create = [this] { return CreatePooledUnit(); };
  pool.onGet = [this](CharacterUnit& unit) { OnUnitGet(unit); };
  pool.onRelease = [this](CharacterUnit& unit) { OnUnitRelease(unit); };
  pool.collectionCheck = true;
  pool.defaultCapacity = 10;
  pool.maxSize = 10000;
  unitMobPool_ = std::make_unique<engine::ObjectPool<CharacterUnit>>(std::move(pool));
}

CharacterMinionManager::~CharacterMinionManager() = default;

// ---------------------------------------------------------------- lifecycle

void CharacterMinionManager::OnCreate() {
  instance = this;
  if (engine::GameObject* boss = GetScene().Find("DamageChallengeBossEnemy"))
    damageChallengeBoss = boss->GetComponent<Enemy>();
}

void CharacterMinionManager::OnDestroyed() {
  if (instance == this) instance.Reset();
}

void CharacterMinionManager::OnFirstFrame() {
  // Starts at the one-second threshold, so the first OnFrame already picks a front-most minion.
  closestUnitCounter = 1.0f;
  // The rate itself, not its interval: a rate above 1 per second spawns on the first frame.
  spawnCounter = StatValue(&CharacterStats::finalSpawnRate);
}

void CharacterMinionManager::OnFrame() {
  const float dt = GetEngine().time().deltaTime();
  // A rate of 2 spawns every 0.5 seconds. A rate of 0 makes the interval infinite, so nothing
  // spawns.
  spawnCounter += dt;
  closestUnitCounter += dt;
  // While the army is full the counter keeps growing, so a free place is filled on the next frame.
  if (spawnCounter >= 1.0f / StatValue(&CharacterStats::finalSpawnRate) &&
      StatValue(&CharacterStats::finalMaxSpawns) > static_cast<float>(spawnedCharacterUnits.size())) {
    SpawnUnit();
    // Reset to zero, not reduced by the interval: at most one minion spawns per frame, and time
    // beyond the interval is dropped.
    spawnCounter = 0.0f;
  }
  if (closestUnitCounter >= 1.0f) AssignClosestUnit();
}

CharacterStats* CharacterMinionManager::Stats() const {
  if (CharacterStats* stats = characterStats.Get()) return stats;
  return CharacterStats::instance.Get();
}

float CharacterMinionManager::StatValue(CharacterStats::Record CharacterStats::*slot) const {
  const CharacterStats* stats = Stats();
  if (!stats) return 0.0f;
  const auto& record = stats->*slot;
  return record ? record->finalStat : 0.0f;
}

// ---------------------------------------------------------------- pool

CharacterUnit* CharacterMinionManager::CreatePooledUnit() {
  // A missing template or component is logged and gives null, which TakeUnit passes on; its
  // callers then give up the spawn.
  if (!unitPrefab) {
    engine::Log::PrintError("CharacterMinionManager: no minion template");
    return nullptr;
  }
  engine::GameObject& root = GetEngine().Instantiate(unitPrefab);
  root.SetPosition(Position());
  root.SetRotationZ(gameObject().RotationZ());
  auto* unit = root.GetComponent<CharacterUnit>();
  if (!unit) {
    engine::Log::PrintError("CharacterMinionManager: the minion template has no CharacterUnit");
    // The object just created would otherwise stay in the scene without an owner.
    GetEngine().Destroy(root);
    return nullptr;
  }
  unit->manager = this;
  if (const EquippedSkinLink* skin = BattleLinks::equippedSkin.Get())
    if (UnitHP* hp = unit->unitHP.Get()) hp->SetUnitSpriteList(skin->UnitSkinSprites());
  unit->SetChainLightningIsEnabled(hasChainLightningMinion);
  return unit;
}

void CharacterMinionManager::OnUnitGet(CharacterUnit& unit) {
  unit.gameObject().SetActive(true);
  unit.SetUnitColor(engine::Color::White());
}

void CharacterMinionManager::OnUnitRelease(CharacterUnit& unit) {
  const engine::UseRef<CharacterUnit> ref(&unit);  // the use that ends now
  // Finding no entry is normal here: split and necromancy minions were never listed, and
  // RemoveUnit may have taken a dying one out already.
  if (auto it = std::find(spawnedCharacterUnits.begin(), spawnedCharacterUnits.end(), ref);
      it != spawnedCharacterUnits.end())
    spawnedCharacterUnits.erase(it);
  // Must come before the new pick: PickClosest gives up its starting minion at once only when that
  // minion is inactive, so a released one could otherwise remain the target.
  unit.gameObject().SetActive(false);
  AssignClosestUnit();
}

bool CharacterMinionManager::ReleaseUnit(const engine::UseRef<CharacterUnit>& life) {
  return unitMobPool_->Release(life);
}

engine::Vec2 CharacterMinionManager::SpawnPoint() const {
  if (const engine::GameObject* point = spawnTransform.Get()) return point->Position().XY();
  return Position().XY();
}

CharacterUnit* CharacterMinionManager::TakeUnit(float scale, engine::Vec2 pos) {
  CharacterUnit* unit = unitMobPool_->Get();
  if (!unit) return nullptr;
  unit->gameObject().SetLocalScale(scale);
  unit->gameObject().SetPosition({pos.x, pos.y, 0.0f});
  return unit;
}

// ---------------------------------------------------------------- spawning

void CharacterMinionManager::SpawnUnit() {
  CharacterUnit* unit = TakeUnit(1.0f, SpawnPoint() + engine::Vec2{0.0f, 0.5f});
  if (!unit) return;
  if (godModTesting)
    unit->SetUnit(1e12f, 1e10f, Stats());
  else
    unit->SetUnit(Stats());
  // With the switch on, both outcomes are set explicitly, because a reused unit may have been
  // golden in its last life.
  if (hasGoldenMinion) {
    if (engine::Random::Global().Range(0.0f, 100.0f) <= goldenMinionChance)
      unit->SetAsGoldenUnit(goldenMinionCoinBonus, goldenMinionRubyBonus);
    else
      unit->SetAsNormalUnit();
  }
  // Listed and announced last, so that listeners meet a minion whose stats and kind are already
  // set.
  spawnedCharacterUnits.emplace_back(unit);
  FireEvent(onMinionSpawned);
}

// Spawns two small minions at random offsets of up to 0.2 on each axis around the given point.
// They are not listed, so they appear even when the army is full.
void CharacterMinionManager::SpawnSplitMinions(float hp, float damage, engine::Vec2 pos) {
  auto& random = engine::Random::Global();
  for (int i = 0; i < 2; ++i) {
    const float dx = random.Range(-0.2f, 0.2f);  // x first, then y
    const float dy = random.Range(-0.2f, 0.2f);
    CharacterUnit* unit = TakeUnit(0.75f, {pos.x + dx, pos.y + dy});
    if (!unit) return;
    // SetUnit takes damage before hit points, the reverse of this method's own parameters.
    unit->SetUnit(damage, hp, Stats());
    unit->SetAsSplitMinion();
  }
}

CharacterUnit* CharacterMinionManager::SpawnMegaMinion(float dmgMultiplier, float hpMultiplier) {
  CharacterUnit* unit = TakeUnit(5.0f, SpawnPoint());
  if (!unit) return nullptr;
  if (godModTesting)
    unit->SetUnit(1e12f, 1e10f, Stats());
  else
    unit->SetUnit(StatValue(&CharacterStats::finalUnitDmg) * dmgMultiplier,
                  StatValue(&CharacterStats::finalUnitHP) * hpMultiplier, Stats());
  // The maximum is not checked for a mega minion, but it takes up a place: with 10 of 10 alive it
  // becomes the eleventh, and normal spawning waits until the count is below 10 again.
  spawnedCharacterUnits.emplace_back(unit);
  return unit;
}

void CharacterMinionManager::CheckNecromancyMinion(engine::Vec2 spawnPos, float baseHP, float baseDmg) {
  // The roll runs on the same 0 to 100 scale as the stored chance: a chance of 25 succeeds on
  // rolls up to 25.
  if (engine::Random::Global().Range(0.0f, 100.0f) <= necromancyChance)
    StartSequence(SpawnNecromancyMinion(spawnPos, baseHP, baseDmg));
}

engine::Sequence CharacterMinionManager::SpawnNecromancyMinion(engine::Vec2 spawnPos, float baseHP, float baseDmg) {
  // A raised minion has the normal size, whatever size its last life had.
  CharacterUnit* unit = TakeUnit(1.0f, spawnPos);
  if (!unit) co_return;
  // The strength comes from the dead enemy, not from the run's unit stats: factors of 0.5 on 80
  // damage and 200 hit points raise a minion with 40 and 100.
  unit->SetUnit(necromancyDamage * baseDmg, necromancyHealth * baseHP, Stats());
  unit->SetAsNecromancyMinion();
  // Taken before the wait, while the unit is surely in this life; a plain pointer could not tell a
  // later life apart.
  const engine::UseRef<CharacterUnit> life(unit);
  co_await engine::WaitSeconds{10.0f};
  // Only if this life has not ended already (killed, returned and perhaps taken again since).
  ReleaseUnit(life);
}

// ---------------------------------------------------------------- front-most minion

CharacterUnit* CharacterMinionManager::PickClosest(const std::vector<engine::UseRef<CharacterUnit>>& units,
                                                   CharacterUnit* start) {
  // Looks for the largest y below 10, beginning with `start` if there is one. From null, minions
  // at 2, 5, 5 and 12 give the first one at 5, as 12 is out of range. The limit is applied to
  // listed minions, not to `start` itself.
  CharacterUnit* best = start;
  for (const auto& ref : units) {
    CharacterUnit* unit = ref.Get();
    if (!unit) continue;
    const float y = unit->Position().y;
    if (y >= 10.0f) continue;
    // Strictly higher only: of two at the same height the earlier spawn stays in front.
    if (!best || !best->gameObject().ActiveInHierarchy() || y > best->Position().y) best = unit;
  }
  return best;
}

void CharacterMinionManager::AssignClosestUnit() {
  // Starting from the current target keeps it on equal height, so the enemies' target does not
  // switch between minions standing level.
  closestUnit = PickClosest(spawnedCharacterUnits, closestUnit.Get());
  closestUnitCounter = 0.0f;
}

// Starts from null, so the answer depends on the live list alone and not on the stored target.
CharacterUnit* CharacterMinionManager::GetClosestUnit() const { return PickClosest(spawnedCharacterUnits, nullptr); }

// Takes the minion off the list without returning it to the pool; that is the separate step of
// ReleaseUnit.
void CharacterMinionManager::RemoveUnit(CharacterUnit& unit) {
  const engine::UseRef<CharacterUnit> ref(&unit);
  if (auto it = std::find(spawnedCharacterUnits.begin(), spawnedCharacterUnits.end(), ref);
      it != spawnedCharacterUnits.end())
    spawnedCharacterUnits.erase(it);
  AssignClosestUnit();
  if (FollowCameraLink* camera = BattleLinks::followCamera.Get()) {
    // Asked of the list, not of closestUnit: the dying minion has been erased above and cannot be
    // chosen, even if its object is still active. With no candidate left the camera is given null.
    CharacterUnit* front = GetClosestUnit();
    camera->ChangeFollow(front ? engine::UseRef<engine::GameObject>(&front->gameObject()) : nullptr);
  }
}

// ---------------------------------------------------------------- weapons and switches

void CharacterMinionManager::EnableGoldenMinions(float chance, float coinBonus, float rubyBonus) {
  hasGoldenMinion = true;
  // A fraction of 0.25 is stored as 25 to match the roll from 0 to 100 in SpawnUnit. The bonuses
  // are kept as they come.
  goldenMinionChance = chance * 100.0f;
  goldenMinionCoinBonus = coinBonus;
  goldenMinionRubyBonus = rubyBonus;
}

void CharacterMinionManager::EnableChainLightningMinions(float chance, float damage, int chainNum) {
  hasChainLightningMinion = true;
  chainLightningMinionChance = chance * 100.0f;
  chainLightningMinionDamage = damage;
  chainLightningNum = chainNum;
}

// The chance is scaled to a percentage, while damage and health stay plain factors that
// SpawnNecromancyMinion multiplies with the enemy's values. A repeated call replaces the earlier
// settings.
void CharacterMinionManager::EnableNecromancyMinions(float chance, float damage, float health) {
  hasNecromancyMinion = true;
  necromancyChance = chance * 100.0f;
  necromancyDamage = damage;
  necromancyHealth = health;
}

void CharacterMinionManager::SetDecoyMinion(const engine::Box& data) {
  if (const bool* active = data.As<bool>()) isDecoyActive = *active;
}
