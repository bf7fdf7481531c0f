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

// With gems to spare autoplay buys the next lab slot, and rushes a research that would still run at
// its next visit: through the day's free rush while one is left, else with gems when the rush costs
// at most a quarter of them.
TEST(AutoplayResearchTest, BuysTheNextLabSlotAndRushesAResearchThatWouldOutlastItsNextVisit) {
  struct Case {
    const char* what;
    bool freeRushesUsed;
  };
  for (const Case& c : {Case{"free rush", false}, Case{"gem rush", true}}) {
    SCOPED_TRACE(c.what);
    engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 77u, 4});
    engine.save().Save("total-runs", 2);
    engine.save().Save("highest-stage-reached", std::vector<int>{40, 0, 0, 0, 0});
    engine.save().Save("has-claimed-free-gems", true);
    RegisterGameModules(engine);
    LoadGameData(engine);
    auto clock = UseAutoplayClock(engine);
    if (c.freeRushesUsed) {
      engine.save().Save("rush-ads-watched", 3);
      engine.save().Save("last-rush-research-daily-check", clock->Now());
    }
    engine.LoadSceneNow("LoadScene");
    engine::ui::UIDriver ui(engine);
    ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/LabTab", 5));

    // A research at a level whose next step takes far longer than the time between visits runs
    // in slot 0.
    const auto database = engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId);
    std::shared_ptr<SOResearch> longest;
    for (const auto* list : database->Lists())
      for (const auto& research : *list)
        if (research->IsUnlocked() && (!longest || research->GetSecondsReq() > longest->GetSecondsReq()))
          longest = research;
    while (longest->GetSecondsReq() <= 2 * AutoplayResearch::kAwayHours * 3600 && longest->level < 100) ++longest->level;
    ASSERT_GT(longest->GetSecondsReq(), 2 * AutoplayResearch::kAwayHours * 3600);
    const int32_t levelBefore = longest->level;
    PlayerResearchManager& lab = *PlayerResearchManager::instance;
    ASSERT_EQ(lab.maxResearchSlots, 1);
    ASSERT_TRUE(lab.AssignResearch(longest, 0));
    PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager;
    wallet.rubies = 0;  // nothing to start: the visit only buys and rushes
    const int32_t slotPrice = database->researchGemCosts.at(1);
    wallet.gems = c.freeRushesUsed ? slotPrice + 100000 : slotPrice;

    AutoplayResearch autoplay(engine);
    const AutoplayResearch::Visit visit = autoplay.VisitLab();
    EXPECT_EQ(autoplay.TakeError(), "");
    // Slots are bought while the gems reach them: one, or with gems to spare all four.
    const int bought = c.freeRushesUsed ? 4 : 1;
    EXPECT_EQ(visit.slots, bought);
    EXPECT_EQ(lab.maxResearchSlots, 1 + bought);
    EXPECT_EQ(visit.rushed, 1);
    EXPECT_EQ(lab.BusyRecord(0), nullptr);
    EXPECT_EQ(longest->level, levelBefore + 1);
    if (c.freeRushesUsed) {
      int32_t slotsPaid = 0;
      for (int slot = 1; slot <= 4; ++slot) slotsPaid += database->researchGemCosts.at(static_cast<size_t>(slot));
      const int32_t afterSlots = slotPrice + 100000 - slotsPaid;
      EXPECT_LT(wallet.gems, afterSlots) << "the rush was paid in gems";
      EXPECT_GE(wallet.gems, afterSlots - afterSlots / 4) << "at most a quarter of them";
    } else {
      EXPECT_EQ(wallet.gems, 0) << "the slot took the gems, the rush was free";
    }
    EXPECT_TRUE(ui.IsShown("HomeCanvas/Sections/HomeScreen/StartBtn")) << "back on the home screen";
  }
}

}  // namespace
