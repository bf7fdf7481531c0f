// The ultra weapons in a battle: the manager's placing, the cooldown frame, the passive perks and each
// cooldown weapon's effect on the field, in the game's battle scene with fixed steps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTestKit.h"
#include "battle/EnemyStageManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "ultra/BlackholeUltraWeapon.h"
#include "ultra/CharacterUltraWeaponManager.h"
#include "ultra/DecayingFogUltraWeapon.h"
#include "ultra/HitManUltraWeapon.h"
#include "ultra/MegaMinionUltraWeapon.h"
#include "ultra/PassiveUltraWeapon.h"
#include "ultra/SuperFactoryUltraWeapon.h"
#include "ultra/UltraWeaponDataLoader.h"
#include "ultra/UltraWeaponScene.h"

namespace {

using battle_test::BattleSceneFixture;
constexpr float kFrame = 1.0f / 60.0f;

// A cooldown weapon whose effect lasts a fixed time, recording when it fired.
class CountingWeapon : public CooldownUltraWeapon {
 public:
  static constexpr float kEffectSeconds = 3.0f;
  std::vector<double> firedAt;
  void UseAction() override {
    firedAt.push_back(GetEngine().time().time());
    Invoke("EffectEnds", kEffectSeconds, [this] { canLowerCooldown = true; });
  }
};

struct UnlockedWeapon {
  std::string id;
  std::string kind;                 // template name
  std::array<float, 3> values;      // value of each stat at level 1 ...
  std::array<float, 3> perLevel{};  // ... growing by this per level
  std::array<int32_t, 3> levels{1, 1, 1};
};

class UltraWeaponsInRunTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    auto& templates = engine::TemplateRegistry::Of(engine);
    templates.Register("CountingWeapon", [](engine::Scene& s) -> engine::GameObject& {
      auto& root = s.CreateObject("CountingWeapon");
      root.AddComponent<CountingWeapon>();
      return root;
    });
    templates.Register("CountingWeapon20", [](engine::Scene& s) -> engine::GameObject& {
      auto& root = s.CreateObject("CountingWeapon20");
      root.AddComponent<CountingWeapon>().cooldown = 20.0f;
      return root;
    });
    BuildScene();
    Set(&CharacterStats::finalUnitDmg, 10.0f);
    Set(&CharacterStats::finalUnitHP, 100.0f);
  }

  // Places a weapon manager over these unlocked weapons; it places them on the next step.
  CharacterUltraWeaponManager& Place(const std::vector<UnlockedWeapon>& rows) {
    auto database = std::make_shared<SOUltraWeaponDatabase>();
    CharacterUltraWeaponManager::UnlockedWeapons unlocked;
    for (const UnlockedWeapon& row : rows) {
      auto weapon = std::make_shared<SOUltraWeaponData>();
      weapon->ultraID = weapon->id = row.id;
      weapon->gameplayPrefab = row.kind;
      for (size_t i = 0; i < 3; ++i)
        weapon->upgradeWeaponUpgrades.push_back({.upgradeName = "stat",
                                                 .upgradeBaseValue = row.values[i] - row.perLevel[i],
                                                 .upgradeValueIncreasePerLvl = row.perLevel[i]});
      if (!row.kind.empty()) database->allUltraWeapons.push_back(weapon);  // no kind: a record without data
      auto record = std::make_shared<UltraUpgradeData>(weapon);
      record->upgradeLevels = row.levels;
      unlocked.try_emplace(row.id, record);
    }
    return PlaceUltraWeapons(engine.ActiveScene(), Spawner(), {database, unlocked});
  }
  template <class W>
  W& Placed(CharacterUltraWeaponManager& manager, size_t index = 0) {
    EXPECT_GT(manager.placedWeapons.size(), index);
    auto* weapon = dynamic_cast<W*>(manager.placedWeapons.at(index).Get());
    EXPECT_NE(weapon, nullptr);
    return *weapon;
  }
  template <class W>
  W& PlaceOne(const UnlockedWeapon& row) {
    CharacterUltraWeaponManager& manager = Place({row});
    engine.Step();
    return Placed<W>(manager);
  }
  CharacterMinionManager& Army() { return *objects.minions; }
};

TEST_F(UltraWeaponsInRunTest, PlacesEveryUnlockedWeaponWithItsLevelledValuesAndPassivesSwitchTheirPerkOn) {
  CharacterUltraWeaponManager& manager = Place({
      {"U1", "GoldenMinionUltraWeapon", {0.05f, 1.5f, 1.15f}, {0.01f, 0.1f, 0.05f}, {1, 3, 5}},
      {"U9", "", {1, 1, 1}},  // unlocked, but the data no longer has it: left out
      {"U2", "ChainLightningMinionUltraWeapon", {0.25f, 0.5f, 3.7f}},
      {"U3", "NecromancyUltraWeapon", {0.1f, 0.6f, 0.8f}},
  });
  EXPECT_TRUE(manager.placedWeapons.empty());  // nothing before the manager's first frame
  engine.Step();
  ASSERT_EQ(manager.placedWeapons.size(), 3u);
  auto& golden = Placed<GoldenMinionUltraWeapon>(manager, 0);
  EXPECT_EQ(golden.gameObject().Parent(), &manager.gameObject());
  EXPECT_FLOAT_EQ(golden.upgradeOneValue(), 0.05f);
  EXPECT_FLOAT_EQ(golden.upgradeTwoValue(), 1.7f);     // level 3
  EXPECT_FLOAT_EQ(golden.upgradeThreeValue(), 1.35f);  // level 5
  Placed<ChainLightningMinionUltraWeapon>(manager, 1);
  Placed<NecromancyUltraWeapon>(manager, 2);

  const CharacterMinionManager& army = Army();
  EXPECT_TRUE(army.hasGoldenMinion);
  EXPECT_FLOAT_EQ(army.goldenMinionChance, 5.0f);  // stored as a percentage
  EXPECT_FLOAT_EQ(army.goldenMinionCoinBonus, 1.7f);
  EXPECT_FLOAT_EQ(army.goldenMinionRubyBonus, 1.35f);
  EXPECT_TRUE(army.hasChainLightningMinion);
  EXPECT_FLOAT_EQ(army.chainLightningMinionChance, 25.0f);
  EXPECT_FLOAT_EQ(army.chainLightningMinionDamage, 0.5f);
  EXPECT_EQ(army.chainLightningNum, 3);  // 3.7 hops: whole hops only
  EXPECT_TRUE(army.hasNecromancyMinion);
  EXPECT_FLOAT_EQ(army.necromancyChance, 10.0f);
  EXPECT_FLOAT_EQ(army.necromancyDamage, 0.6f);
  EXPECT_FLOAT_EQ(army.necromancyHealth, 0.8f);
}

TEST_F(UltraWeaponsInRunTest, ARunWithoutUnlockedWeaponsPlacesNothingAndSwitchesNoPerk) {
  // The scene's own manager read the (absent) profile on the first step; a second one reads an empty set.
  CharacterUltraWeaponManager& empty = Place({});
  engine.StepFrames(2);
  for (const CharacterUltraWeaponManager* manager : {objects.ultraWeapons.Get(), &empty}) {
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->placedWeapons.empty());
    EXPECT_TRUE(manager->gameObject().Children().empty());
  }
  EXPECT_FALSE(Army().hasGoldenMinion);
  EXPECT_FALSE(Army().hasChainLightningMinion);
  EXPECT_FALSE(Army().hasNecromancyMinion);
}

// Fires on its first frame update, then a cooldown after each effect's end: the template's override
// when it has one, else the third value.
TEST_F(UltraWeaponsInRunTest, ACooldownWeaponFiresOnItsFirstFrameThenEffectPlusCooldownLater) {
  struct Case {
    const char* kind;
    float thirdValue;
    float cooldown;
  };
  for (const Case& c : {Case{"CountingWeapon", 12.0f, 12.0f}, Case{"CountingWeapon20", 12.0f, 20.0f}}) {
    SCOPED_TRACE(c.kind);
    const double start = engine.time().time();
    auto& weapon = PlaceOne<CountingWeapon>({"W", c.kind, {1.0f, 1.0f, c.thirdValue}});
    ASSERT_EQ(weapon.firedAt.size(), 1u);  // the step that placed it
    EXPECT_FLOAT_EQ(weapon.cooldown, c.cooldown);
    EXPECT_FALSE(weapon.canLowerCooldown);
    const float cycle = CountingWeapon::kEffectSeconds + c.cooldown;
    engine.StepSeconds(2.0f * cycle + 0.5f);
    ASSERT_EQ(weapon.firedAt.size(), 3u);
    EXPECT_NEAR(weapon.firedAt[0] - start, kFrame, 0.5 * kFrame);
    for (size_t i = 1; i < 3; ++i) EXPECT_NEAR(weapon.firedAt[i] - weapon.firedAt[i - 1], cycle, 2.5 * kFrame);
    engine.Destroy(weapon.gameObject());
  }
}

TEST_F(UltraWeaponsInRunTest, ABlackHolePullsEveryEnemyButDamagesOnlyThoseInsideWhileOpen) {
  // First value 2, open 2.2 s, cooldown 10: one tick every half second of 2 x 10 x 0.5 = 10.
  Enemy& inside = Spawn(EnemyType::Normal, {0.5f, 3.0f}, {1000.0f, 0.0f, 0.0f, 0.0f});
  Enemy& outside = Spawn(EnemyType::Normal, {6.0f, 12.0f}, {1000.0f, 0.0f, 0.0f, 0.0f});
  auto& hole = PlaceOne<BlackholeUltraWeapon>({"B", "BlackholeUltraWeapon", {2.0f, 2.2f, 10.0f}});
  EXPECT_TRUE(hole.isBlackholeActive);
  EXPECT_TRUE(Spawner().isBlackHoleActive());
  EXPECT_EQ(Spawner().blackholeObject.Get(), &hole.gameObject());
  EXPECT_TRUE(hole.blackholeParticles->IsEmitting());

  engine.StepSeconds(1.0f);
  const engine::Vec2 toHole = (hole.Position().XY() - outside.Position().XY()).Normalized();
  EXPECT_NEAR(outside._theRB->Velocity().x, toHole.x * 2.0f, 0.05f);  // pulled
  EXPECT_NEAR(outside._theRB->Velocity().y, toHole.y * 2.0f, 0.05f);
  engine.StepSeconds(1.5f);  // closed at 2.2 s, after the ticks at 0.5, 1, 1.5 and 2
  EXPECT_FALSE(hole.isBlackholeActive);
  EXPECT_FALSE(Spawner().isBlackHoleActive());
  EXPECT_FALSE(hole.blackholeParticles->IsEmitting());
  EXPECT_FLOAT_EQ(inside.unitHP->currHP, 960.0f);
  EXPECT_FLOAT_EQ(outside.unitHP->currHP, 1000.0f);
  EXPECT_TRUE(hole.canLowerCooldown);

  engine.StepSeconds(9.0f);  // 11.5 s: the cooldown still runs, nothing more is dealt
  EXPECT_FALSE(Spawner().isBlackHoleActive());
  EXPECT_FLOAT_EQ(inside.unitHP->currHP, 960.0f);
  engine.StepSeconds(1.0f);  // reopened 10 s after it closed
  EXPECT_TRUE(hole.isBlackholeActive);
  EXPECT_TRUE(Spawner().isBlackHoleActive());
}

TEST_F(UltraWeaponsInRunTest, TheFogLiesForItsThirdValueThenLiftsAsLongAndEachChangeIsOneEvent) {
  battle_test::EventProbe& probe = Probe("onDecayingFogAction");
  Enemy& enemy = Spawn(EnemyType::Normal, {0.0f, 4.0f}, {1000.0f, 0.0f, 0.0f, 0.0f});
  const double start = engine.time().time();
  auto& fog = PlaceOne<DecayingFogUltraWeapon>({"F", "DecayingFogUltraWeapon", {0.5f, 99.0f, 8.0f}});
  EXPECT_TRUE(Spawner().isDecayingFogActive);
  EXPECT_FLOAT_EQ(Spawner().decayingFogDamage, 5.0f);  // 0.5 x unit damage
  EXPECT_TRUE(fog.fogLook->ActiveSelf());
  engine.StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 990.0f);  // two ticks

  engine.StepSeconds(32.3f);
  ASSERT_EQ(probe.calls.size(), 5u);  // on, off, on, off, on
  for (size_t i = 0; i < probe.calls.size(); ++i) {
    SCOPED_TRACE(i);
    const DecayingFogData* data = probe.calls[i].data.As<DecayingFogData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->isActive, i % 2 == 0);
    EXPECT_FLOAT_EQ(data->damagePercent, 0.5f);
    EXPECT_NEAR(probe.calls[i].time - start, kFrame + 8.0 * static_cast<double>(i), 2.5 * kFrame);
  }
  EXPECT_TRUE(Spawner().isDecayingFogActive);
  engine.StepSeconds(8.0f);
  EXPECT_FALSE(Spawner().isDecayingFogActive);
  EXPECT_FALSE(fog.fogLook->ActiveSelf());
}

TEST_F(UltraWeaponsInRunTest, HitMenRoundUpSitOnTheClosestEnemyBelowEightAndComeBackACooldownLater) {
  Enemy& enemy = Spawn(EnemyType::Normal, {2.0f, 10.0f}, {1000.0f, 0.0f, 0.0f, 0.0f});
  // Each of 2.5 -> 3 hit men strikes for 2 x 10 x 0.5 = 10; cooldown 10.
  auto& weapon = PlaceOne<HitManUltraWeapon>({"H", "HitManUltraWeapon", {2.0f, 2.5f, 10.0f}});
  ASSERT_EQ(weapon.spawnedHitmanMinions.size(), 3u);
  engine.StepSeconds(1.5f);  // the stage manager has named the enemy closest
  ASSERT_EQ(objects.runLoop.stageManager->closestEnemy().Get(), &enemy);
  for (const auto& hitMan : weapon.spawnedHitmanMinions) {
    EXPECT_TRUE(hitMan->gameObject().ActiveSelf());
    EXPECT_EQ(hitMan->targetedEnemy.Get(), &enemy);
    EXPECT_LT(hitMan->Position().y, 8.0f);  // above y = 8 it is left alone
  }
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 1000.0f);

  enemy.gameObject().SetPosition({-1.0f, 4.0f});
  engine.StepSeconds(0.9f);  // counters already full: a hit at once, then one more each
  EXPECT_FLOAT_EQ(enemy.unitHP->currHP, 940.0f);
  for (const auto& hitMan : weapon.spawnedHitmanMinions) {
    EXPECT_NEAR(hitMan->Position().x, enemy.Position().x, 1e-3f);
    EXPECT_NEAR(hitMan->Position().y, enemy.Position().y + 0.75f, 1e-3f);
  }

  engine.StepSeconds(28.0f);  // 30.4 s after the summons
  for (const auto& hitMan : weapon.spawnedHitmanMinions) EXPECT_FALSE(hitMan->gameObject().ActiveSelf());
  EXPECT_TRUE(weapon.canLowerCooldown);
  engine.StepSeconds(9.0f);
  EXPECT_FALSE(weapon.spawnedHitmanMinions[0]->gameObject().ActiveSelf());
  engine.StepSeconds(1.0f);  // a cooldown after they went
  for (const auto& hitMan : weapon.spawnedHitmanMinions) EXPECT_TRUE(hitMan->gameObject().ActiveSelf());
  EXPECT_EQ(weapon.spawnedHitmanMinions.size(), 3u);  // the same three, made once
}

TEST_F(UltraWeaponsInRunTest, HitManCountIsTheSecondValueRoundedUp) {
  const std::pair<float, size_t> cases[] = {{2.0f, 2}, {2.5f, 3}, {0.0f, 0}, {-1.0f, 0}};
  for (const auto& [second, count] : cases) {
    SCOPED_TRACE(second);
    auto& weapon = PlaceOne<HitManUltraWeapon>({"H", "HitManUltraWeapon", {1.0f, second, 10.0f}});
    EXPECT_EQ(weapon.spawnedHitmanMinions.size(), count);
    engine.Destroy(weapon.gameObject());
  }
}

// The giant is followed in the life it was sent in: when the pool hands the same minion out again
// before the next poll, the weapon still sees its giant gone and re-arms.
TEST_F(UltraWeaponsInRunTest, TheMegaMinionWeaponReArmsAfterItsGiantDiesEvenWhenThePoolReusesIt) {
  auto& weapon = PlaceOne<MegaMinionUltraWeapon>({"M", "MegaMinionUltraWeapon", {2.0f, 3.0f, 5.0f}});
  ASSERT_EQ(Army().spawnedCharacterUnits.size(), 1u);
  CharacterUnit& giant = *Army().spawnedCharacterUnits[0].Get();
  EXPECT_FLOAT_EQ(giant.gameObject().LocalScale(), 5.0f);
  EXPECT_FLOAT_EQ(giant.unitStats->dmg, 20.0f);
  EXPECT_FLOAT_EQ(giant.unitHP->maxHP, 300.0f);

  engine.StepSeconds(3.0f);  // alive: disarmed all along
  EXPECT_FALSE(weapon.canLowerCooldown);
  giant.TakeDamage(1e9f);
  engine.StepFrames(3);  // back in the pool
  CharacterUnit& reused = PlaceMinion({0.0f, -5.0f}, 1.0f, 1e6f);
  ASSERT_EQ(&reused, &giant);  // the same object, out again before the poll
  engine.StepSeconds(1.05f);
  EXPECT_TRUE(weapon.canLowerCooldown);
  EXPECT_TRUE(reused.gameObject().ActiveSelf());

  engine.StepSeconds(5.5f);  // a cooldown later, the next giant
  EXPECT_FALSE(weapon.canLowerCooldown);
  EXPECT_EQ(Army().spawnedCharacterUnits.size(), 1u);  // the reused minion was placed by hand, not listed
  EXPECT_FLOAT_EQ(Army().spawnedCharacterUnits.back()->gameObject().LocalScale(), 5.0f);
}

TEST_F(UltraWeaponsInRunTest, TheSuperFactoryMultipliesSpawnCoinAndRubyGainFor30SecondsThenRestoresThem) {
  stats->SetSuperFactoryStats();
  const CharacterStats::Record CharacterStats::*slots[] = {
      &CharacterStats::finalSpawnRate, &CharacterStats::finalCoinGain, &CharacterStats::finalRubyGain};
  float before[3];
  for (size_t i = 0; i < 3; ++i) before[i] = (stats->*slots[i])->finalStat;
  const float factors[3] = {2.0f, 3.0f, 1.5f};
  auto& factory = PlaceOne<SuperFactoryUltraWeapon>({"S", "SuperFactoryUltraWeapon", {2.0f, 3.0f, 1.5f}});
  ASSERT_NE(factory.spawnRateUpgrade, nullptr);
  EXPECT_EQ(factory.spawnRateUpgrade, stats->finalSpawnRate->connectedTowerUpgrade);
  EXPECT_TRUE(factory.superFactoryScreenParticles->IsEmitting());
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ((stats->*slots[i])->finalStat, before[i] * factors[i]);
  engine.StepSeconds(29.9f);
  EXPECT_FLOAT_EQ(stats->finalCoinGain->finalStat, before[1] * 3.0f);
  engine.StepSeconds(0.2f);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ((stats->*slots[i])->finalStat, before[i]);
  EXPECT_TRUE(factory.spawnRateUpgrade->buffMultipliers.empty());
  EXPECT_FALSE(factory.superFactoryScreenParticles->IsEmitting());
  EXPECT_TRUE(factory.canLowerCooldown);
}

// Every kind the data may name builds an object carrying that kind of weapon.
TEST_F(UltraWeaponsInRunTest, EveryInRunKindHasATemplateCarryingItsWeapon) {
  auto& templates = engine::TemplateRegistry::Of(engine);
  for (const std::string& kind : UltraWeaponKinds()) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(templates.Has(kind));
    engine::GameObject& copy = templates.Instantiate(kind);
    const auto* weapon = copy.GetComponent<UltraWeaponGameplayPrefab>();
    ASSERT_NE(weapon, nullptr);
    const bool passive = kind == "GoldenMinionUltraWeapon" || kind == "ChainLightningMinionUltraWeapon" ||
                         kind == "NecromancyUltraWeapon";
    EXPECT_EQ(dynamic_cast<const PassiveUltraWeapon*>(weapon) != nullptr, passive);
    EXPECT_EQ(dynamic_cast<const CooldownUltraWeapon*>(weapon) != nullptr, !passive);
    engine.Destroy(copy);
  }
  // Its third value is the ruby factor, so the factory brings a cooldown of its own.
  engine::GameObject& factory = templates.Instantiate("SuperFactoryUltraWeapon");
  EXPECT_GT(factory.GetComponent<SuperFactoryUltraWeapon>()->cooldown, 0.0f);
}

}  // namespace
