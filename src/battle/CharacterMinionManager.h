#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/CharacterStats.h"
#include "battle/CharacterUnit.h"
#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/math/Vec.h"
#include "engine/pool/ObjectPool.h"
#include "engine/seq/Sequence.h"

class Enemy;

// The player's minion army in a battle scene: takes minions from its pool at the run's spawn rate
// while fewer than the run's maximum are alive, names the front-most minion once per second (the
// enemies' target), and spawns the special minions: split, mega and necromancy minions. The passive
// weapons switch golden, chain-lightning and necromancy minions on here.
class CharacterMinionManager : public engine::Component {
 public:
  struct Def {
    ObjectTemplate unitPrefab;  // must carry a CharacterUnit on its root
    bool godModTesting = false;
  };
  CharacterMinionManager() : CharacterMinionManager(Def{}) {}
  explicit CharacterMinionManager(Def def);
  ~CharacterMinionManager() override;

  static engine::Ref<CharacterMinionManager> instance;

  ObjectTemplate unitPrefab;
  engine::Ref<CharacterStats> characterStats;      // the run stats; CharacterStats::instance when unset
  engine::Ref<engine::GameObject> spawnTransform;  // the manager's own object when unset
  // Live minions counted against the maximum, in spawn order: normal and mega minions only. Each
  // entry is the minion in the life it was spawned for.
  std::vector<engine::UseRef<CharacterUnit>> spawnedCharacterUnits;
  // The front-most minion, the enemies' target; null until first picked, and null again once that
  // minion's life is over (it does not follow the object into its next life).
  engine::UseRef<CharacterUnit> closestUnit;
  float spawnCounter = 0.0f;
  float closestUnitCounter = 0.0f;
  bool godModTesting = false;  // normal and mega minions get damage 1e12 and 1e10 hit points

  bool hasGoldenMinion = false;
  float goldenMinionChance = 0.0f;  // percentage
  float goldenMinionCoinBonus = 0.0f;
  float goldenMinionRubyBonus = 0.0f;
  bool hasChainLightningMinion = false;
  float chainLightningMinionChance = 0.0f;  // percentage
  float chainLightningMinionDamage = 0.0f;  // factor of the hit
  int chainLightningNum = 0;                // hops
  bool hasNecromancyMinion = false;
  float necromancyChance = 0.0f;  // percentage
  float necromancyDamage = 0.0f;  // factor of the dead enemy's damage
  float necromancyHealth = 0.0f;  // factor of the dead enemy's maximum hit points
  bool isDecoyActive = false;     // every minion ignores damage
  // The boss of a boss-fight scene (its object is named "DamageChallengeBossEnemy"), or null.
  engine::UseRef<Enemy> damageChallengeBoss;
  std::shared_ptr<GameEvent> onMinionSpawned;  // no payload, after each normal spawn

  engine::ObjectPool<CharacterUnit>& unitMobPool() { return *unitMobPool_; }

  // Pool steps.
  CharacterUnit* CreatePooledUnit();
  void OnUnitGet(CharacterUnit& unit);
  void OnUnitRelease(CharacterUnit& unit);

  void SpawnUnit();
  void SpawnSplitMinions(float hp, float damage, engine::Vec2 pos);
  CharacterUnit* SpawnMegaMinion(float dmgMultiplier, float hpMultiplier);
  // A dying minion leaves the live list; the follow camera moves to the new front-most minion.
  void RemoveUnit(CharacterUnit& unit);
  void AssignClosestUnit();
  CharacterUnit* GetClosestUnit() const;
  bool HasSpawnedUnit() const { return !spawnedCharacterUnits.empty(); }

  // Chances arrive as fractions and are kept as percentages.
  void EnableGoldenMinions(float chance, float coinBonus, float rubyBonus);
  void EnableChainLightningMinions(float chance, float damage, int chainNum);
  void EnableNecromancyMinions(float chance, float damage, float health);
  // Called by a dying enemy while necromancy is on: may raise a minion for 10 scaled seconds.
  void CheckNecromancyMinion(engine::Vec2 spawnPos, float baseHP, float baseDmg);
  // Response: a boxed bool sets isDecoyActive; anything else is ignored.
  void SetDecoyMinion(const engine::Box& data);

  // Returns a minion to the pool if `life` is still its current use; false when that use has ended.
  bool ReleaseUnit(const engine::UseRef<CharacterUnit>& life);

  CharacterStats* Stats() const;
  // The run-stat value of a slot, 0 without run stats.
  float StatValue(CharacterStats::Record CharacterStats::*slot) const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  engine::Sequence SpawnNecromancyMinion(engine::Vec2 spawnPos, float baseHP, float baseDmg);

 private:
  // Takes a minion from the pool and places it (scale, position).
  CharacterUnit* TakeUnit(float scale, engine::Vec2 pos);
  engine::Vec2 SpawnPoint() const;
  static CharacterUnit* PickClosest(const std::vector<engine::UseRef<CharacterUnit>>& units, CharacterUnit* start);

  std::unique_ptr<engine::ObjectPool<CharacterUnit>> unitMobPool_;
};
