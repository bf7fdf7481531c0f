/*
 * Checks how the tower takes damage, shields itself, spends extra lives, falls, regenerates and
 * sends out its timed attacks. DamageTower acts at once, while shield, invincibility, regeneration
 * and attack timers move only when the engine steps, so many tests alternate hits with a chosen
 * number of frames. Tests write run stats and tower fields directly to isolate one rule at a time.
 * Results are read from the tower, from event probes, from the save store and from fakes reached
 * through BattleLinks, which is static and outlives a single engine.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/CharacterDefense.h"
#include "battle/LinkFakes.h"
#include "battle/TowerHPValues.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"
#include "profile/ProfileKeys.h"

namespace {

using battle_test::BattleFixture;
using battle_test::Slot;

// Adds a fully wired tower to the battle fixture. Tests that want the first hit-point event must
// create their probe before calling MakeTower, because that call already runs a frame.
class TowerTest : public BattleFixture {
 protected:
  // Run stats, then the tower with its visible child and particles, standing after one frame.
  CharacterDefense& MakeTower(float maxHP = 100.0f) {
    // The stats object has to exist before Set can write to it and before the tower is given its
    // pointer.
    MakeRunStats();
    // Nothing but what each test sets.
    for (Slot slot : {&CharacterStats::finalBaseHPRegen, &CharacterStats::finalBaseArmor,
                      &CharacterStats::finalBaseDamageReduction, &CharacterStats::finalRetaliateDamage})
      Set(slot, 0.0f);
    // Set before the frame below, so the tower stands at this maximum when MakeTower returns.
    Set(&CharacterStats::finalBaseHP, maxHP);
    auto& root = engine.ActiveScene().CreateObject("Tower");
    auto& tower = root.AddComponent<CharacterDefense>();
    tower.characterStats = stats;
    tower.onTowerHPChanged = GameEvent::Get(engine, "onTowerHPChanged");
    tower.onTowerDeath = GameEvent::Get(engine, "onTowerDeath");
    // The visible part is a child of its own: a fall switches it off while the component on the
    // root carries on and sends the death event later.
    auto& body = engine.ActiveScene().CreateObject("TowerBody", &root);
    tower.towerObject = &body;
    tower.shieldSpriteRenderer = &body.AddComponent<engine::SpriteRenderer>();
    engine::ParticleEffectDef burst;
    // With automatic play off, a playing effect proves that the tower started it.
    burst.playOnEnable = false;
    tower.hitParticle = &engine.ActiveScene().CreateObject("Hit", &root).AddComponent<engine::ParticleEffect>(burst);
    tower.deathParticle =
        &engine.ActiveScene().CreateObject("Death", &root).AddComponent<engine::ParticleEffect>(burst);
    engine.Step();
    return tower;
  }
};

TEST_F(TowerTest, ArmourAndFlatReductionComeOffEachHitAndNeverHeal) {
  auto& tower = MakeTower();
  EXPECT_EQ(CharacterDefense::instance.Get(), &tower);
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
  Set(&CharacterStats::finalBaseArmor, 0.2f);
  Set(&CharacterStats::finalBaseDamageReduction, 3.0f);
  tower.DamageTower(20.0f);  // 20 - 4 - 3
  EXPECT_FLOAT_EQ(tower.currHP, 87.0f);
  EXPECT_TRUE(tower.hitParticle->IsPlaying());

  // 20 - 30 - 3 gives -13; without a floor at 0 this hit would add 13 hit points.
  Set(&CharacterStats::finalBaseArmor, 1.5f);  // a reduced damage below 0
  tower.DamageTower(20.0f);
  EXPECT_FLOAT_EQ(tower.currHP, 87.0f);
}

TEST_F(TowerTest, AnnouncesItsHitPointsEveryFrameAndAfterEachHit) {
  auto& probe = Probe("onTowerHPChanged");
  auto& tower = MakeTower();
  ASSERT_EQ(probe.calls.size(), 1u);  // the first frame
  const auto* values = probe.calls.back().data.As<TowerHPValues>();
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(*values, TowerHPValues(100.0f, 100.0f));
  // The second event comes from the hit itself, with no frame in between.
  tower.DamageTower(30.0f);
  ASSERT_EQ(probe.calls.size(), 2u);
  EXPECT_EQ(*probe.calls.back().data.As<TowerHPValues>(), TowerHPValues(70.0f, 100.0f));
  // Three frames add one event each to the two already recorded.
  engine.StepFrames(3);
  EXPECT_EQ(probe.calls.size(), 5u);
}

TEST_F(TowerTest, ReactiveShieldAbsorbsOneHitAndRisesAgainAfterItsCooldown) {
  auto& tower = MakeTower();
  // The argument is the cooldown in seconds.
  tower.SetReactiveShield(10.0f);
  engine.Step();
  ASSERT_TRUE(tower.hasReactiveShield);  // rises on the next frame
  engine.Step();
  EXPECT_EQ(tower.shieldSpriteRenderer->color, tower.invincibleColor);

  // Far beyond the tower's hit points, so survival shows that the shield takes the entire hit
  // whatever its size.
  tower.DamageTower(1e9f);
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
  EXPECT_FALSE(tower.hasReactiveShield);
  EXPECT_FLOAT_EQ(tower.reactiveShieldCounter, 0.0f);
  EXPECT_FALSE(tower.hitParticle->IsPlaying());  // a blocked hit shows nothing

  tower.DamageTower(10.0f);  // the next hit lands
  EXPECT_FLOAT_EQ(tower.currHP, 90.0f);

  engine.StepFrames(598);  // 9.98 s
  EXPECT_FALSE(tower.hasReactiveShield);
  // 600 frames in all, which is the full 10 s cooldown at 60 frames per second.
  engine.StepFrames(2);
  EXPECT_TRUE(tower.hasReactiveShield);
}

TEST_F(TowerTest, ShieldFallsEvenToAHitBlockedByInvincibility) {
  auto& tower = MakeTower();
  tower.SetReactiveShield(10.0f);
  engine.Step();
  // The timer alone blocks nothing yet; the next frame turns it into the isInvincible flag.
  tower.invincibilityTimer = 1.0f;
  engine.Step();
  ASSERT_TRUE(tower.isInvincible);
  ASSERT_TRUE(tower.hasReactiveShield);
  // The hit would have been stopped anyway, but it still uses up the shield, which then has to go
  // through its cooldown again.
  tower.DamageTower(5.0f);
  EXPECT_FALSE(tower.hasReactiveShield);
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
}

TEST_F(TowerTest, ExtraLifeTurnsAFatalHitIntoAHalfHealAndSeveralCanGoInOneFrame) {
  auto& tower = MakeTower();
  tower.extraLives = 2;
  tower.extraLifeInvincibilityTime = 2.0f;
  // Low enough that the next hit is fatal and the heal cannot make up for it.
  tower.currHP = 10.0f;

  // Overshoots by more than half the maximum: 10 - 100 + 50 stays at 0.
  tower.DamageTower(100.0f);
  EXPECT_FALSE(tower.isDead);
  EXPECT_FLOAT_EQ(tower.currHP, 0.0f);
  EXPECT_EQ(tower.extraLives, 1);
  EXPECT_FALSE(tower.isInvincible);  // not before the next frame

  // Invincibility from the first life has not begun, so a second hit in the same frame still
  // lands.
  tower.DamageTower(1.0f);  // same frame: the second life goes too (0 - 1 + 50)
  EXPECT_EQ(tower.extraLives, 0);
  EXPECT_FLOAT_EQ(tower.currHP, 49.0f);

  engine.Step();
  EXPECT_TRUE(tower.isInvincible);
  EXPECT_EQ(tower.shieldSpriteRenderer->color, tower.invincibleColor);
  // Blocked by the invincibility that came with the life; no lives are left that could have saved
  // the tower.
  tower.DamageTower(1000.0f);
  EXPECT_FALSE(tower.isDead);
  EXPECT_FLOAT_EQ(tower.currHP, 49.0f);

  // Just over the 2 s of invincibility, after which flag and colour must both go back.
  engine.StepSeconds(2.1f);
  EXPECT_FALSE(tower.isInvincible);
  EXPECT_EQ(tower.shieldSpriteRenderer->color, tower.normalColor);
  // Without lives or protection the same damage is now final.
  tower.DamageTower(1000.0f);
  EXPECT_TRUE(tower.isDead);
}

TEST_F(TowerTest, FallClearsTheRunAndAnnouncesTheDeathOneAndAHalfSecondsLater) {
  auto& profile = engine.ActiveScene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
  profile.SetIsMidRun(true);
  // A stage other than 1, so that the reset to 1 can be told apart from a value left alone.
  engine.save().Save(kMidRunStageNumKey, 7);
  auto& probe = Probe("onTowerDeath");
  auto& tower = MakeTower();

  // 100 - 150 leaves -50. A final fall keeps the overshoot, unlike the extra-life case, which is
  // held at 0.
  tower.DamageTower(150.0f);
  const double fellAt = engine.time().time();
  EXPECT_TRUE(tower.isDead);
  EXPECT_FALSE(tower.towerObject->ActiveSelf());
  EXPECT_TRUE(tower.deathParticle->IsPlaying());
  EXPECT_FALSE(profile.isMidRun);
  // The fallback values here and below differ from the expected ones, so the checks pass only if
  // the fall really stored false and 1.
  EXPECT_FALSE(engine.save().Load<bool>(kIsMidRunKey, true));
  EXPECT_EQ(engine.save().Load<int>(kMidRunStageNumKey, 0), 1);

  // Further hits change nothing; the tower stops its per-frame work.
  tower.DamageTower(10.0f);
  EXPECT_FLOAT_EQ(tower.currHP, -50.0f);
  // Used as a marker: if the fallen tower still did its regeneration work, this counter would move
  // away from 0.
  tower.hpRegenCounter = 0.0f;

  // Just short of the 1.5 s delay; the 0.1 s step further down crosses it.
  engine.StepSeconds(1.45f);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_FLOAT_EQ(tower.hpRegenCounter, 0.0f);
  engine.StepSeconds(0.1f);
  ASSERT_EQ(probe.calls.size(), 1u);
  EXPECT_TRUE(probe.calls[0].data.IsNull());
  EXPECT_NEAR(probe.calls[0].time - fellAt, 1.5, 1.0 / 60.0 + 1e-6);
  // Waits twice the delay again to show that the death is announced once, even though the tower
  // was hit after its fall.
  engine.StepSeconds(3.0f);
  EXPECT_EQ(probe.calls.size(), 1u);
}

TEST_F(TowerTest, GodmodeTakesNoDamage) {
  auto& tower = MakeTower();
  tower.isGodmodeTesting = true;
  tower.DamageTower(1e6f);
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
  EXPECT_FALSE(tower.isDead);
}

TEST_F(TowerTest, RegenerationCounterKeepsRunningAtFullHealth) {
  auto& tower = MakeTower();
  Set(&CharacterStats::finalBaseHPRegen, 4.0f);
  // At full health nothing is added, but the counter passes its half-second interval and a heal
  // stays ready for the first loss.
  engine.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
  tower.DamageTower(10.0f);
  engine.Step();  // heals 4 x 0.5 on the first frame after the hit
  EXPECT_FLOAT_EQ(tower.currHP, 92.0f);
  // 29 frames are 0.483 s, less than the half second between heals; two more make 0.517 s and
  // bring the next 2 hit points.
  engine.StepFrames(29);
  EXPECT_FLOAT_EQ(tower.currHP, 92.0f);
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(tower.currHP, 94.0f);
}

TEST_F(TowerTest, RemainingFractionIsZeroWithoutMaximumHitPoints) {
  auto& tower = MakeTower();
  tower.currHP = 25.0f;
  EXPECT_FLOAT_EQ(tower.GetPercentMissingHP(), 0.25f);
  // A maximum of 0 would make the division 0 / 0 or 5 / 0, giving NaN or infinity; both cases must
  // return a plain 0.
  Set(&CharacterStats::finalBaseHP, 0.0f);
  tower.currHP = 0.0f;
  EXPECT_EQ(tower.GetPercentMissingHP(), 0.0f);
  tower.currHP = 5.0f;
  EXPECT_EQ(tower.GetPercentMissingHP(), 0.0f);
}

// Seed whose first whole number from 0 to 99 is `wanted`.
uint32_t SeedDrawing(int wanted) {
  // The loop has no upper bound and ends at the first match. With 100 possible values a seed
  // usually turns up after a few hundred tries at most.
  for (uint32_t seed = 1;; ++seed) {
    engine::Random r(seed);
    if (r.Range(0, 100) == wanted) return seed;
  }
}

TEST_F(TowerTest, CarePackageHealsUpToAFactorOfCurrentHitPointsNeverPastTheMaximum) {
  auto& tower = MakeTower();
  // Draws run from 0 to 99, so 100 wins every time and leaves only the size of the heal to check.
  Set(&CharacterStats::carePackageChance, 100.0f);
  Set(&CharacterStats::carePackageHealAmt, 50.0f);
  Set(&CharacterStats::carePackageMaxHP, 2.0f);

  tower.currHP = 10.0f;
  tower.OnStageIncreased();  // tier locked: nothing
  EXPECT_FLOAT_EQ(tower.currHP, 10.0f);

  Unlock("Care Package");
  // 10 + 50 would be 60, but the factor of 2 limits the result to 20.
  tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 20.0f);  // twice the current hit points
  tower.currHP = 60.0f;
  Set(&CharacterStats::carePackageHealAmt, 20.0f);
  // 60 + 20 = 80 is under both limits, 120 from the factor and 100 from the maximum, so the heal
  // applies in full.
  tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 80.0f);  // the heal
  tower.currHP = 90.0f;
  tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);  // 110 held to the maximum
  // Stage after stage at full health it stays full, never more.
  for (int stage = 0; stage < 200; ++stage) tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);

  // Switched on only now, so regeneration cannot have played a part in the amounts checked above.
  Set(&CharacterStats::finalBaseHPRegen, 4.0f);
  // Down to 95; 2 s at 4 per second offer more than the missing 5, so the maximum is tested again.
  tower.DamageTower(5.0f);
  engine.StepSeconds(2.0f);  // below the maximum again, regeneration fills it back up
  EXPECT_FLOAT_EQ(tower.currHP, 100.0f);
}

TEST_F(TowerTest, CarePackageAtZeroPercentStillWinsOnADrawOfZero) {
  auto& tower = MakeTower();
  Unlock("Care Package");
  Set(&CharacterStats::carePackageChance, 0.0f);
  Set(&CharacterStats::carePackageHealAmt, 50.0f);
  Set(&CharacterStats::carePackageMaxHP, 2.0f);
  tower.currHP = 40.0f;

  // Seeded right before the call because the chance draw must be the next number taken from the
  // engine's generator.
  engine.random().InitState(SeedDrawing(1));
  tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 40.0f);

  engine.random().InitState(SeedDrawing(0));
  // A draw equal to the chance counts as a win, so 0 against 0 heals: 40 + 50 is limited to 2 x 40
  // = 80.
  tower.OnStageIncreased();
  EXPECT_FLOAT_EQ(tower.currHP, 80.0f);
}

TEST_F(TowerTest, PushWavesAndBurningFieldsGoOutOnTheirTimersWhileTheirTiersAreOpen) {
  auto& tower = MakeTower();
  Set(&CharacterStats::finalPushFrequency, 3.0f);  // one wave per 15 / 3 s
  Set(&CharacterStats::finalPushStrength, 12.0f);
  Set(&CharacterStats::finalUnitDmg, 4.0f);
  Set(&CharacterStats::finalBurningFieldDmg, 0.5f);

  // Open tiers while the wave and field parts are absent: the timers run and nothing fails.
  Unlock("Push Wave");
  Unlock("Burn Field");
  // Longer than the 5 s wave interval, so a wave falls due while there is nobody to receive it.
  engine.StepSeconds(6.0f);

  // The fakes keep what they receive in lists; these references show later entries without being
  // fetched again.
  const auto& waves = battle_test::AddFake<battle_test::FakePushWave>(engine).waves;
  const auto& fields = battle_test::AddFake<battle_test::FakeBurningFields>(engine).fields;
  // Starting both counters at 0 makes the count predictable: waves at about 5, 10, 15 and 20 s,
  // with 0.05 s to spare for rounding.
  tower.pushWaveCounter = 0.0f;
  tower.burningFieldCounter = 0.0f;
  engine.StepSeconds(20.05f);
  ASSERT_EQ(waves.size(), 4u);
  for (size_t i = 1; i < waves.size(); ++i) EXPECT_NEAR(waves[i].first - waves[i - 1].first, 5.0, 0.02);
  EXPECT_FLOAT_EQ(waves[0].second, 12.0f);
  ASSERT_EQ(fields.size(), 4u);
  for (const auto& [dmg, pos] : fields) {
    // Unit damage 4 x field share 0.5 = 2.
    EXPECT_FLOAT_EQ(dmg, 2.0f);
    EXPECT_GE(pos.x, -3.0f);
    EXPECT_LE(pos.x, 3.0f);
    EXPECT_GE(pos.y, -4.0f);
    EXPECT_LE(pos.y, 10.0f);
  }

  Unlock("Push Wave", false);
  // A whole interval passes with the tier locked again, and the count must stay at 4.
  engine.StepSeconds(6.0f);
  EXPECT_EQ(waves.size(), 4u);
}

// The links are weak: a part published by an earlier battle (another engine, another test) is gone
// with it, and the tower carries on without it.
TEST_F(TowerTest, APartLeftByAnEarlierBattleIsNeverCalled) {
  {
    // The inner scope destroys this engine and its parts before the real tower is built.
    engine::Engine earlier;
    battle_test::AddFake<battle_test::FakePushWave>(earlier);
    // Makes sure the link was really set, since otherwise the check after the scope would prove
    // nothing.
    ASSERT_TRUE(BattleLinks::pushWave);
  }
  EXPECT_FALSE(BattleLinks::pushWave);
  auto& tower = MakeTower();
  Set(&CharacterStats::finalPushFrequency, 3.0f);
  Unlock("Push Wave");
  // The interval is 15 / 3 = 5 s, so after one round the counter stands near 0.5; a timer that
  // waited for a receiver would be above 5.
  engine.StepSeconds(5.5f);
  EXPECT_LT(tower.pushWaveCounter, 1.0f) << "the wave's timer went round with nobody to send it";
}

}  // namespace
