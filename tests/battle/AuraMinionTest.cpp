#include <gtest/gtest.h>

#include <cmath>

#include "battle/AuraCharacterUnit.h"
#include "battle/BattleTestKit.h"
#include "battle/UnitDeathExplosion.h"
#include "engine/core/Scene.h"

namespace {

using battle_test::BattleSceneFixture;

class AuraMinionTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BuildScene();
    Set(&CharacterStats::finalUnitHP, 100.0f);
    Set(&CharacterStats::finalUnitDmg, 1.0f);
  }
  void StepSeconds(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) engine.Step();
  }
  // An aura minion of radius 2.5 set up from the run stats and switched on at `at`.
  template <class T>
  T& Aura(engine::Vec2 at, float amount) {
    T* aura = nullptr;
    engine.ActiveScene().Build([&](engine::Scene& scene) {
      aura = MakeAuraMinion<T>(scene, nullptr, 2.5f, "aura").template GetComponent<T>();
    });
    aura->auraAmt = amount;
    aura->gameObject().SetPosition(at);
    aura->SetUnit(stats);
    return *aura;
  }
  static constexpr engine::Vec2 kFar{6.0f, -6.0f};
};

TEST_F(AuraMinionTest, AHealerHealsATenthOfMaximumHitPointsEachSecondToEveryMinionInRange) {
  HealerMinion& healer = Aura<HealerMinion>({0.0f, 0.0f}, 0.1f);
  CharacterUnit& hurt = PlaceMinion({1.0f, 0.0f}, 1.0f, 100.0f);
  CharacterUnit& whole = PlaceMinion({-1.0f, 0.5f}, 1.0f, 200.0f);
  CharacterUnit& away = PlaceMinion(kFar, 1.0f, 100.0f);
  hurt.unitHP->TakeDamage(50.0f);
  away.unitHP->TakeDamage(70.0f);
  StepSeconds(0.5f);
  EXPECT_EQ(healer.unitsInRange.size(), 2u);
  EXPECT_FLOAT_EQ(hurt.unitHP->GetCurrHP(), 50.0f);

  StepSeconds(0.55f);  // the first second has passed
  EXPECT_FLOAT_EQ(hurt.unitHP->GetCurrHP(), 60.0f);
  EXPECT_FLOAT_EQ(whole.unitHP->GetCurrHP(), 200.0f);  // full stays full
  EXPECT_FLOAT_EQ(away.unitHP->GetCurrHP(), 30.0f);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(hurt.unitHP->GetCurrHP(), 70.0f);

  // Out of range, no more healing.
  hurt.gameObject().SetPosition(kFar + engine::Vec2{-1.0f, 0.0f});
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(hurt.unitHP->GetCurrHP(), 70.0f);
  EXPECT_EQ(healer.unitsInRange.size(), 1u);
}

TEST_F(AuraMinionTest, DamageAurasCompoundWhileInsideAndLeaveNoEntryAfterwards) {
  Aura<DamageBuffMinion>({0.0f, 0.0f}, 0.2f);
  Aura<DamageBuffMinion>({0.0f, 4.0f}, 0.3f);
  CharacterUnit& minion = PlaceMinion(kFar, 1.0f, 100.0f);
  engine.Step();
  EXPECT_TRUE(minion.damageMultipliers.empty());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    minion.gameObject().SetPosition({1.0f, 0.0f});
    StepSeconds(0.1f);
    EXPECT_EQ(minion.damageMultipliers, std::vector<float>{0.2f});
    minion.gameObject().SetPosition(kFar);
    StepSeconds(0.1f);
    EXPECT_TRUE(minion.damageMultipliers.empty());
  }
  // Where the two rings overlap both bonuses count: x 1.2 x 1.3.
  minion.gameObject().SetPosition({0.5f, 2.0f});
  StepSeconds(0.1f);
  EXPECT_EQ(minion.damageMultipliers.size(), 2u);
  float hit = minion.unitStats->dmg;
  for (float m : minion.damageMultipliers) hit = hit + hit * m;
  EXPECT_NEAR(hit, 1.56f, 1e-5f);
}

TEST_F(AuraMinionTest, EveryBonusGoesWhenTheAuraOrTheMinionIsSwitchedOffAndNoneReachesTheNextLife) {
  DamageBuffMinion& aura = Aura<DamageBuffMinion>({0.0f, 0.0f}, 0.25f);
  CharacterUnit& minion = PlaceMinion({1.0f, 0.0f}, 1.0f, 100.0f);
  StepSeconds(0.1f);
  ASSERT_EQ(minion.damageMultipliers, std::vector<float>{0.25f});

  // The aura dies: it leaves no split minions and no explosion, and lets go of the minion.
  aura.unitHP->TakeDamage(1000.0f);
  StepSeconds(0.1f);
  EXPECT_FALSE(aura.gameObject().ActiveSelf());
  EXPECT_TRUE(minion.damageMultipliers.empty());
  EXPECT_TRUE(aura.InRange().empty());
  EXPECT_TRUE(objects.minions->spawnedCharacterUnits.empty());
  EXPECT_TRUE(engine.ActiveScene().FindComponents<UnitDeathExplosion>().empty());
  EXPECT_EQ(engine.ActiveScene().FindComponents<CharacterUnit>().size(), 1u);  // the minion alone

  // Switched on again with fresh hit points, it buffs once more.
  aura.gameObject().SetPosition({0.0f, 0.0f});
  aura.SetUnit(stats);
  aura.gameObject().SetActive(true);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(aura.unitHP->GetCurrHP(), 100.0f);
  EXPECT_EQ(minion.damageMultipliers, std::vector<float>{0.25f});

  // The minion goes back to its pool inside the ring; its next life starts clean, far away.
  const engine::UseRef<CharacterUnit> firstLife(&minion);
  objects.minions->unitMobPool().Release(minion);
  StepSeconds(0.1f);
  EXPECT_TRUE(aura.InRange().empty());
  CharacterUnit& again = PlaceMinion(kFar, 1.0f, 100.0f);
  EXPECT_EQ(&again, &minion);
  EXPECT_FALSE(firstLife);
  StepSeconds(0.1f);
  EXPECT_TRUE(again.damageMultipliers.empty());
  EXPECT_TRUE(aura.InRange().empty());
}

}  // namespace
