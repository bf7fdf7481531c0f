#include <gtest/gtest.h>

#include <memory>

#include "AutoplayResearch.h"
#include "engine/platform/Clock.h"
#include "game/GameData.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UIDriver.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerResearchManager.h"
#include "progression/SOResearchDatabase.h"

namespace {

// Between runs autoplay fills the free lab slots with the cheapest affordable research through
// the lab's buttons, and at the next visit, hours later on its clock, collects what finished.
TEST(AutoplayResearchTest, FreeSlotsGetTheCheapestAffordableResearchAndTheNextVisitCollectsIt) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 77u, 4});
  engine.save().Save("total-runs", 2);
  engine.save().Save("highest-stage-reached", std::vector<int>{40, 0, 0, 0, 0});
  engine.save().Save("has-claimed-free-gems", true);
  engine.save().Save("max-research-slots", 2);
  RegisterGameModules(engine);
  LoadGameData(engine);
  auto clock = UseAutoplayClock(engine);
  const engine::DateTime start = clock->Now();
  engine.LoadSceneNow("LoadScene");
  engine::ui::UIDriver ui(engine);
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/LabTab", 5));

  const auto database = engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId);
  // The cheapest research of all and the next cheapest after it (ties: the earlier list).
  std::shared_ptr<SOResearch> cheapest, second;
  for (const auto* list : database->Lists())
    for (const auto& research : *list) {
      if (!research->IsUnlocked()) continue;
      if (!cheapest || research->GetRubyCost() < cheapest->GetRubyCost()) {
        second = cheapest;
        cheapest = research;
      } else if (!second || research->GetRubyCost() < second->GetRubyCost()) {
        second = research;
      }
    }
  ASSERT_TRUE(cheapest && second);
  PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager;
  // Enough for the cheapest only: the second slot stays free.
  wallet.rubies = cheapest->GetRubyCost() + second->GetRubyCost() - 1;

  AutoplayResearch autoplay(engine);
  const AutoplayResearch::Visit first = autoplay.VisitLab();
  EXPECT_EQ(autoplay.TakeError(), "");
  EXPECT_EQ(first.started, 1);
  EXPECT_EQ(first.finished, 0);
  const PlayerResearchManager& lab = *PlayerResearchManager::instance;
  ASSERT_NE(lab.BusyRecord(0), nullptr);
  EXPECT_EQ(lab.BusyRecord(0)->research, cheapest);
  EXPECT_EQ(lab.BusyRecord(1), nullptr);
  EXPECT_EQ(wallet.rubies, second->GetRubyCost() - 1);
  EXPECT_TRUE(ui.IsShown("HomeCanvas/Sections/HomeScreen/StartBtn")) << "back on the home screen";
  ASSERT_LT(cheapest->GetSecondsReq(), AutoplayResearch::kAwayHours * 3600);

  // Hours later: the research completed; the rubies now reach the second.
  wallet.rubies = second->GetRubyCost();
  const AutoplayResearch::Visit next = autoplay.VisitLab();
  EXPECT_EQ(autoplay.TakeError(), "");
  EXPECT_EQ(next.finished, 1);
  EXPECT_EQ(cheapest->level, 1);
  EXPECT_EQ(next.started, 1);
  EXPECT_GE(clock->Now() - start, engine::TimeSpan::FromHours(2 * AutoplayResearch::kAwayHours));
}

}  // namespace
