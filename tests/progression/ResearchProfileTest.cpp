/*
 * Runs the game on an in-memory save and checks that stored research reaches upgrade prices,
 * upgrade values and the stats of a run. Launch builds the engine from save rows, gives it a fake
 * clock and loads the profile scene. Passing the rows of one launch to another with a later clock
 * plays the part of closing and reopening the game. The managers are reached through static
 * instances, so a launch has to end before the next begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/CharacterStats.h"
#include "engine/platform/Clock.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/PlayerResearchManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/SOResearchDatabase.h"

namespace {

// Components are listed in creation order, so a smaller index means created earlier. One that is
// not found yields the list size and so compares as later than those present.
size_t IndexOf(const engine::GameObject& object, const engine::Component* component) {
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == component) return i;
  return components.size();
}

// The shipped game on a save in memory, started through "LoadScene" as the application starts.
struct Launch {
  explicit Launch(GameTestStart::SaveRows rows = {}, engine::TimeSpan later = {}) : start(std::move(rows)) {
    clock = std::make_shared<engine::FakeClock>(engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0) + later);
    // The clock goes in before the scene loads, so managers that read the time while starting
    // already see the shifted one.
    start.engine.SetClock(clock);
    start.engine.LoadSceneNow("LoadScene");
  }
  engine::Engine& Engine() { return start.engine; }
  GameTestStart::SaveRows Rows() {
    // Returned by value, so the rows outlive the engine they came from.
    return dynamic_cast<engine::MemorySaveBackend&>(start.engine.save().Backend()).Rows();
  }
  std::shared_ptr<SOResearch> Research(const std::string& id) {
    return start.engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId)->GetResearchByID(id);
  }
  GameTestStart start;
  std::shared_ptr<engine::FakeClock> clock;
};

TEST(ResearchProfileTest, ResearchLevelsLoadBeforeThePermanentUpgradeRecordsPriceThemselves) {
  // Stored: minion damage research at level 2 (x1.10), offense ruby discount at level 10 (10 % off).
  Launch launch({{"RES-OFF-MINION-DAMAGE-level", {"int", "2"}}, {"RES-OFF-RUBY-DISCOUNT-level", {"int", "10"}}});
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  ASSERT_NE(lab, nullptr);
  PlayerManager* player = PlayerManager::instance.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(&lab->gameObject(), &player->gameObject());
  EXPECT_LT(IndexOf(player->gameObject(), player->playerTrackedStats.Get()), IndexOf(player->gameObject(), lab));
  // The upgrade records compute their value and price when they are built, so the lab must have
  // loaded its levels by then.
  EXPECT_LT(IndexOf(player->gameObject(), lab), IndexOf(player->gameObject(), player->playerUpgradesManager.Get()));

  auto record = player->playerUpgradesManager->GetUpgradeData("OFF001");
  const SOUpgrades& upgrade = *record->connectedTowerUpgrade;
  // The value without research, from the upgrade's own numbers. Level 2 at 0.05 per level then
  // multiplies it by 1.1.
  const float bare = upgrade.baseValue + upgrade.increasePerLvl * static_cast<float>(record->level);
  EXPECT_FLOAT_EQ(record->finalStat, bare * 1.1f);
  SOUpgrades undiscounted = upgrade;
  undiscounted.discountResearch = nullptr;
  const int full = undiscounted.GetRubyCostAtLevel(record->level);
  EXPECT_EQ(record->currCost, upgrade.GetRubyCostAtLevel(record->level));
  // Prices are whole rubies, so rounding may move the result by up to one from the exact 90 %.
  EXPECT_NEAR(record->currCost, full * 0.9, 1.0);
  // The tolerance alone could hide a missing discount on a small price: with a full price of 5, an
  // undiscounted 5 is within 1 of 4.5.
  EXPECT_LT(record->currCost, full);
}

// Research bought, the game closed, the clock moved past the end, the game started again: the first
// check after the start completes it, and the next run's stats count the new level.
TEST(ResearchProfileTest, ResearchThatFellDueWhileClosedCompletesAtTheNextStartAndReachesTheRun) {
  GameTestStart::SaveRows rows;
  float seconds = 0.0f;
  {
    // The inner scope destroys the first game before the second starts, leaving just the rows and
    // the duration.
    Launch first({{"player-rubies", {"int", "1000"}}});
    auto research = first.Research("RES-OFF-MINION-DAMAGE");
    ASSERT_NE(research, nullptr);
    PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager;
    const int price = research->GetRubyCost();
    seconds = research->GetSecondsReq();
    // Keeps the 120 frames below, about two seconds, well short of the end.
    ASSERT_GT(seconds, 60.0f);
    ASSERT_EQ(PlayerResearchManager::instance->BuyResearch(research, 0, wallet), PlayerResearchManager::Purchase::Done);
    EXPECT_EQ(wallet.rubies, 1000 - price);
    first.Engine().StepFrames(120);  // two checks while it runs: nothing due yet
    EXPECT_EQ(research->level, 0);
    rows = first.Rows();
  }

  // Bought at the base time, the research is due after its duration. This start lies one hour past
  // that.
  Launch second(rows, engine::TimeSpan::FromSeconds(static_cast<double>(seconds) + 3600.0));
  auto research = second.Research("RES-OFF-MINION-DAMAGE");
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  ASSERT_NE(lab, nullptr);
  // Loading restores the slot but does not complete it, even though it is overdue. That is left to
  // the periodic check.
  ASSERT_NE(lab->BusyRecord(0), nullptr);
  EXPECT_EQ(lab->BusyRecord(0)->research, research);
  EXPECT_EQ(research->level, 0);

  second.Engine().StepFrames(61);  // about one scaled second after the start
  EXPECT_EQ(research->level, 1);
  EXPECT_EQ(lab->BusyRecord(0), nullptr);
  // The new level and the emptied slot must both be in the save, or the next start would repeat or
  // lose the research.
  EXPECT_EQ(second.Engine().save().Load<int32_t>("RES-OFF-MINION-DAMAGE-level", 0), 1);
  EXPECT_FALSE(second.Engine().save().Load(kResearchInProgressKey, PlayerResearchManager::Slots{})[0].has_value());

  // A new run: its minion damage is the upgrade's value times the research's 1.05.
  auto& stats = second.Engine().ActiveScene().CreateObject("CharacterStats").AddComponent<CharacterStats>();
  const SOUpgrades& upgrade = *stats.finalUnitDmg->connectedTowerUpgrade;
  const int permanent = PlayerManager::instance->playerUpgradesManager->GetUpgradeData("OFF001")->level;
  // The run's own level and the permanent level add up before the value is computed, and the
  // research factor applies to that result.
  const int level = stats.finalUnitDmg->level + permanent;
  EXPECT_FLOAT_EQ(stats.finalUnitDmg->finalStat,
                  (upgrade.baseValue + upgrade.increasePerLvl * static_cast<float>(level)) * 1.05f);
}

}  // namespace
