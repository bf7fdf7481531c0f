#include <gtest/gtest.h>

#include <string>

#include "battle/CharacterInventory.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/CharacterUnit.h"
#include "battle/UnitStats.h"
#include "engine/ui/UIDriver.h"
#include "home/HomeTestKit.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"

namespace {

constexpr const char* kOffenseRow = "RunCanvas/RunScreen/Panels/OffenseTabScreen/List/Content/OFF001/";
constexpr const char* kWorkshopRow = "HomeCanvas/Sections/WorkshopScreen/Workshop/Columns/Offense/List/Content/Minion Basics/Row0/Row/";

// A returning player spends as a player would: run coins on the in-run panel during a run, then
// rubies in the workshop, and the next run starts with the permanent level.
TEST(SpendingEndToEndTest, CoinsBuyRunLevelsThatHitHarderAndRubiesBuyAPermanentLevelTheNextRunKeeps) {
  GameTestStart start({{"total-runs", {"int", "2"}}, {"player-rubies", {"int", "1000"}}});
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/Sections/HomeScreen/StartBtn", 5));
  ui.WaitSeconds(0.5f);
  PassFirstRunPanels(ui);
  ASSERT_TRUE(ui.Click("HomeCanvas/Sections/HomeScreen/StartBtn"));
  ASSERT_TRUE(ui.WaitUntil([&] { return start.Scene() == "GameplayScene"; }, 5));
  ui.WaitSeconds(1.0f);

  // Minion Damage is the offense column's first row.
  const auto damage = CharacterStats::instance->finalUnitDmg;
  const int runLevel = damage->level;
  const float before = damage->finalStat;
  CharacterInventory::instance->playerCoins = static_cast<float>(damage->currCost);
  ASSERT_TRUE(ui.Click("RunCanvas/RunScreen/TabBar/OffenseTab"));
  ui.WaitFrames(1);
  ASSERT_EQ(ui.Text(std::string(kOffenseRow) + "Title"), "Minion Damage");
  ASSERT_TRUE(ui.Click(std::string(kOffenseRow) + "BuyBtn"));
  EXPECT_EQ(damage->level, runLevel + 1);
  EXPECT_GT(damage->finalStat, before);
  EXPECT_FLOAT_EQ(CharacterInventory::instance->playerCoins, 0.0f);
  ui.WaitFrames(1);
  EXPECT_FALSE(ui.IsInteractable(std::string(kOffenseRow) + "BuyBtn"));
  // Minions spawned from now on carry the new damage.
  ASSERT_TRUE(ui.WaitUntil(
      [&] {
        for (CharacterUnit* unit : engine.ActiveScene().FindComponents<CharacterUnit>())
          if (unit->unitStats && unit->unitStats->dmg == damage->finalStat) return true;
        return false;
      },
      30));

  // Back home (the run is left where it stands), then a permanent level in the workshop.
  PlayerManager::instance->SetIsMidRun(false);
  PlayerManager::instance->sceneToLoad = "HomeScene";
  engine.LoadScene("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/WorkshopTab", 5));
  PassFirstRunPanels(ui);
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/WorkshopTab"));
  const auto permanent = PlayerUpgradesManager::OfProfile()->GetUpgradeData("OFF001");
  const int permanentLevel = permanent->level;
  const int rubies = PlayerManager::instance->playerCurrencyManager->rubies;
  ASSERT_TRUE(ui.Click(std::string(kWorkshopRow) + "BuyBtn"));
  EXPECT_EQ(permanent->level, permanentLevel + 1);
  EXPECT_LT(PlayerManager::instance->playerCurrencyManager->rubies, rubies);

  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui.Click("HomeCanvas/Sections/HomeScreen/StartBtn"));
  ASSERT_TRUE(ui.WaitUntil([&] { return start.Scene() == "GameplayScene"; }, 5));
  ui.WaitFrames(2);
  const auto next = CharacterStats::instance->finalUnitDmg;
  EXPECT_EQ(next->level, runLevel) << "run levels start afresh";
  EXPECT_FLOAT_EQ(next->finalStat, next->connectedTowerUpgrade->GetValueAtLevel(runLevel + permanentLevel + 1));
  EXPECT_GT(next->finalStat, before);
}

}  // namespace

// The workshop row shows the value a fresh run starts with at the permanent level (the run adds its
// base run level on top), then the value one more permanent level gives.
TEST(SpendingEndToEndTest, AWorkshopRowShowsTheValueTheNextRunStartsWithAndTheNextLevels) {
  struct Case {
    const char* id;
    const char* row;  // below the workshop's column list
    const char* shown;
  };
  const Case cases[] = {
      // Two levels bought on the default 1: 3 + 1 x (1 + 3).
      {"OFF001", "Offense/List/Content/Minion Basics/Row0/Row/Value", "7<sprite=4>8"},
      {"DEF001", "Defense/List/Content/Tower Basics/Row0/Row/Value", "100<sprite=4>120"},
      {"UTIL001", "Utility/List/Content/Economy/Row0/Row/Value", "100%<sprite=4>105%"},
  };
  GameTestStart start({{"total-runs", {"int", "3"}}, {"player-upgrade-OFF001", {"int", "3"}}});
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown(kHomeStart, 5));
  ui.WaitSeconds(0.5f);
  PassFirstRunPanels(ui);
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/WorkshopTab"));
  ui.WaitFrames(2);
  for (const Case& c : cases)
    EXPECT_EQ(ui.Text(std::string("HomeCanvas/Sections/WorkshopScreen/Workshop/Columns/") + c.row), c.shown) << c.id;

  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui.Click(kHomeStart));
  ASSERT_TRUE(ui.WaitUntil([&] { return start.Scene() == "GameplayScene"; }, 5));
  ui.WaitFrames(2);
  for (const Case& c : cases) {
    const auto run = CharacterStats::instance->GetUpgradeData(c.id);
    ASSERT_TRUE(run) << c.id;
    const std::string shown = c.shown;
    EXPECT_EQ(run->GetStatString(), shown.substr(0, shown.find('<'))) << c.id << ": the run starts where the workshop said";
  }
}
