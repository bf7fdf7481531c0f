#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleTestKit.h"
#include "cards/AuraUnitSpawner.h"
#include "cards/BeamCannon.h"
#include "cards/CardAction.h"
#include "cards/CardFieldObjects.h"
#include "cards/SlowZone.h"
#include "engine/core/Scene.h"

namespace {

using battle_test::BattleSceneFixture;

class CardFieldObjectsTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BuildScene();
    Set(&CharacterStats::finalUnitHP, 100.0f);
  }
  void StepSeconds(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) engine.Step();
  }
  // The object as a card places it at run start, with `amount` at every level.
  template <class T>
  T& Place(const char* templateId, float amount) {
    ObjectSpawnCardAction action;
    action.prefabToSpawn = templateId;
    action.amtAtLevel.assign(6, amount);
    auto& card = engine.ActiveScene().CreateObject("Card");
    const size_t before = engine.ActiveScene().FindComponents<T>(true).size();
    action.UseAction(1, card);
    auto all = engine.ActiveScene().FindComponents<T>(true);
    EXPECT_EQ(all.size(), before + 1);
    return *all.back();
  }
  Enemy& Boss(engine::Vec2 at) { return Spawn(EnemyType::Boss, at, {1000.0f, 0.0f, 0.0f, 0.0f}); }
};

TEST_F(CardFieldObjectsTest, TheCannonChargesGlowingThenWaitsForABossAtHeightEightOrBelow) {
  BeamCannon& cannon = Place<BeamCannon>(card_field_objects::kBeamCannon, 0.2f);
  EXPECT_FLOAT_EQ(cannon.actionValue, 0.2f);
  StepSeconds(7.5f);
  EXPECT_NEAR(cannon.Glow(), 2.5f, 0.01f);  // half charged
  EXPECT_FALSE(cannon.isCharged);
  StepSeconds(7.45f);
  EXPECT_FALSE(cannon.isCharged);
  StepSeconds(0.1f);
  EXPECT_TRUE(cannon.isCharged);
  EXPECT_NEAR(cannon.Glow(), 4.0f, 0.01f);
  EXPECT_TRUE(cannon._theParticleSystem->IsPlaying());

  // No boss, then a boss just too high: the cannon stays charged and its glow stays put.
  StepSeconds(3.0f);
  Enemy& boss = Boss({1.0f, 8.5f});
  StepSeconds(1.0f);
  EXPECT_TRUE(cannon.isCharged);
  EXPECT_NEAR(cannon.Glow(), 4.0f, 0.01f);
  EXPECT_GE(cannon.shotCounter, 18.9f);
  const float before = boss.unitHP->GetCurrHP();

  // At exactly 8 it is shot for a fifth of what it has left.
  boss.gameObject().SetPosition({1.0f, 8.0f});
  boss._theRB->SetVelocity({0.0f, 0.0f});
  engine.Step();
  EXPECT_NEAR(boss.unitHP->GetCurrHP(), before * 0.8f, before * 1e-4f);
  EXPECT_LT(cannon.shotCounter, 0.05f);
  const engine::LineRenderer& beam = *cannon._beamLineRenderer;
  EXPECT_TRUE(beam.visible);
  EXPECT_EQ(beam.GetPosition(0), BeamCannon::kMuzzle);
  EXPECT_FLOAT_EQ(beam.GetPosition(1).y, 8.0f);

  // The beam widens to 0.5 over 0.2 s, narrows over 0.2 s, then the cannon is uncharged.
  float widest = 0.0f;
  for (int frame = 0; frame < 12; ++frame) {
    engine.Step();
    widest = std::max(widest, beam.startWidth);
    EXPECT_FLOAT_EQ(beam.startWidth, beam.endWidth);
  }
  EXPECT_FLOAT_EQ(widest, 0.5f);
  EXPECT_TRUE(cannon.isCharged);
  EXPECT_NEAR(cannon.Glow(), 4.0f, 0.01f);  // not updated while the beam shows
  StepSeconds(0.25f);
  EXPECT_FALSE(beam.visible);
  EXPECT_FLOAT_EQ(beam.startWidth, 0.0f);
  EXPECT_FALSE(cannon.isCharged);
  EXPECT_FALSE(cannon._theParticleSystem->IsPlaying());
  // Charging ran on from the shot.
  EXPECT_NEAR(cannon.Glow(), cannon.shotCounter / 15.0f * 3.0f + 1.0f, 0.01f);
  EXPECT_GT(cannon.Glow(), 1.05f);
}

TEST_F(CardFieldObjectsTest, LeavingOneOfTwoSlowZonesTakesTheWholeSlowOff) {
  SlowZone& first = Place<SlowZone>(card_field_objects::kSlowZone, 0.3f);
  SlowZone& second = Place<SlowZone>(card_field_objects::kSlowZone, 0.5f);
  second.gameObject().SetPosition({4.0f, 0.0f});  // overlapping the first on x 0.5 .. 3.5
  const engine::Vec2 centre = card_field_objects::kSlowZoneCentre;
  Enemy& enemy = Spawn(EnemyType::Normal, {-2.0f, centre.y}, {1000.0f, 0.0f, 0.0f, 0.0f});
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.slowAmt, 0.3f);
  enemy.gameObject().SetPosition({2.0f, centre.y});  // inside both
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.slowAmt, 0.5f);
  enemy.gameObject().SetPosition({6.0f, centre.y});  // out of the first only... still in the second
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.slowAmt, 0.0f);
  enemy.gameObject().SetPosition({0.0f, -9.0f});
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.slowAmt, 0.0f);
  (void)first;
}

TEST_F(CardFieldObjectsTest, TheAuraMinionComesOnAtOnceAndBackFifteenSecondsAfterItsLastSpawn) {
  AuraUnitSpawner& spawner = Place<AuraUnitSpawner>(card_field_objects::kHealerSpawner, 0.1f);
  engine.Step();
  AuraCharacterUnit& minion = *spawner.auraMinion;
  ASSERT_TRUE(minion.gameObject().ActiveSelf());  // the first spawn is on the first frame
  EXPECT_FLOAT_EQ(minion.auraAmt, 0.1f);
  EXPECT_NEAR(minion.Position().y, -7.0f, 0.1f);

  // Killed 4 s after its spawn, it comes back 11 s later.
  StepSeconds(4.0f);
  minion.unitHP->TakeDamage(1e6f);
  EXPECT_FALSE(minion.gameObject().ActiveSelf());
  StepSeconds(10.9f);
  EXPECT_FALSE(minion.gameObject().ActiveSelf());
  StepSeconds(0.2f);
  ASSERT_TRUE(minion.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(minion.unitHP->GetCurrHP(), 100.0f);

  // Killed 20 s after its spawn, it comes back on the next frame.
  StepSeconds(20.0f);
  minion.unitHP->TakeDamage(1e6f);
  EXPECT_FALSE(minion.gameObject().ActiveSelf());
  engine.Step();
  EXPECT_TRUE(minion.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(minion.unitHP->GetCurrHP(), 100.0f);
  EXPECT_LT(spawner.spawnCounter, 0.02f);
}

}  // namespace
