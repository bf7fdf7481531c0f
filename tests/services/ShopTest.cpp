#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/HomeFixture.h"
#include "home/HomeTestKit.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "services/ServicesFixture.h"
#include "services/UIOfferwallScript.h"
#include "services/UIShopManager.h"

namespace {

using engine::DateTime;

constexpr const char* kShop = "HomeCanvas/Sections/ShopScreen/";
constexpr const char* kRewardClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
constexpr const char* kGemBtn = "HomeCanvas/Sections/ShopScreen/DailyGems/DailyGemAdBtn";

class ShopTest : public ServicesFixture {
 protected:
  void OpenShop() {
    ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/HomeTab"));
    ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/ShopTab"));
  }
  UIShopManager& Shop() { return *engine().FindComponent<UIShopManager>(true); }
  std::string Label() { return Shop().dailyGemAdBtn->gameObject().FindChild("Label")->GetComponent<engine::ui::Text>()->text; }
  int Gems() { return PlayerManager::instance->playerCurrencyManager->gems; }
  GameTestStart::SaveRows Rows() { return dynamic_cast<engine::MemorySaveBackend&>(engine().save().Backend()).Rows(); }
};

TEST_F(ShopTest, TwoFreeGemOffersADayThenTmrwAndTheGemsAndCountAreSaved) {
  Launch();
  OpenShop();
  EXPECT_EQ(Label(), "FREE 2/2");  // offers left today
  EXPECT_EQ(engine().save().Load<int32_t>(kDailyGemAdsWatchedKey, -1), 0);  // a new save resets and saves 0
  const int before = Gems();
  ASSERT_TRUE(ui().Click(kGemBtn));
  EXPECT_EQ(Label(), "FREE 1/2");
  EXPECT_EQ(Gems(), before + 10);
  ASSERT_TRUE(ui().Click(kRewardClose));  // the gems' toast
  ui().WaitUntil([&] { return !ui().IsShown(kRewardClose); }, 2);
  ASSERT_TRUE(ui().Click(kGemBtn));
  EXPECT_EQ(Label(), "TMRW");
  EXPECT_FALSE(Shop().dailyGemAdBtn->interactable);
  EXPECT_FALSE(Shop().dailyGemNotificationDot->ActiveSelf());
  EXPECT_FALSE(ui().Click(kGemBtn));
  // A press that gets through anyway pays nothing past the day's two.
  Shop().dailyGemAdBtn->onClick.Invoke();
  EXPECT_EQ(Gems(), before + 20);
  EXPECT_EQ(engine().save().Load<int32_t>("player-gems", 0), before + 20);
  EXPECT_EQ(engine().save().Load<int32_t>(kDailyGemAdsWatchedKey, 0), 2);
  // The moment of the last one is kept, so opening the shop again the same day starts nothing over.
  EXPECT_EQ(engine().save().Load(kLastShopGemAdWatchedKey, DateTime{}), clock->Now());
  ASSERT_TRUE(ui().Click(kRewardClose));
  ui().WaitUntil([&] { return !ui().IsShown(kRewardClose); }, 2);
  OpenShop();
  EXPECT_EQ(Label(), "TMRW");
}

TEST_F(ShopTest, TheCountStartsOverAtTheFirstOpeningAfter0800OfTheNextDay) {
  struct Case {
    DateTime lastWatch;
    DateTime opened;
    bool reset;
  };
  const DateTime monday2330 = DateTime::FromCivil(2026, 5, 4, 23, 30, 0);
  const DateTime monday0600 = DateTime::FromCivil(2026, 5, 4, 6, 0, 0);
  const DateTime tuesday0800 = DateTime::FromCivil(2026, 5, 5, 8, 0, 0);
  for (const Case c : {Case{monday2330, tuesday0800, false}, Case{monday2330, tuesday0800.AddSeconds(1), true},
                       Case{monday0600, tuesday0800, false}, Case{monday0600, tuesday0800.AddSeconds(1), true},
                       Case{monday0600, DateTime::FromCivil(2026, 5, 4, 23, 59, 0), false}}) {
    Launch({{kDailyGemAdsWatchedKey, {"int", "2"}}}, c.opened);
    engine().save().Save(kLastShopGemAdWatchedKey, c.lastWatch);
    OpenShop();
    EXPECT_EQ(Label(), c.reset ? "FREE 2/2" : "TMRW") << c.opened.ToIso();
  }
}

// Each gem grant of the shop pays the wallet and titles its toast with the amount.
TEST_F(ShopTest, GemGrantsPayAndTitleTheirToastWithTheAmount) {
  Launch();
  OpenShop();
  const std::string toastText = "PersistentUICanvas/RewardToast/Content/Card/RewardText";
  struct Case {
    const char* what;
    std::function<void()> grant;
    int gems;
  } cases[] = {
      {"daily free gems", [&] { ASSERT_TRUE(ui().Click(kGemBtn)); }, 10},
      {"the shop's gem grant", [&] { Shop().RewardGems(250); }, 250},
      {"a thousand gems", [&] { Shop().Reward1000Gems(); }, 1000},
  };
  for (const Case& c : cases) {
    const int before = Gems();
    c.grant();
    EXPECT_EQ(Gems(), before + c.gems) << c.what;
    EXPECT_EQ(engine().save().Load<int32_t>("player-gems", 0), before + c.gems) << c.what;
    ASSERT_TRUE(ui().IsShown(toastText)) << c.what;
    EXPECT_EQ(ui().Text(toastText).value_or(""), std::to_string(c.gems) + " Gems") << c.what;
    ASSERT_TRUE(ui().Click(kRewardClose)) << c.what;
    ui().WaitUntil([&] { return !ui().IsShown(kRewardClose); }, 2);
  }
}

class OfferwallTest : public ShopTest {
 protected:
  void SetUp() override {
    Launch();
    fakes->offerwall->connected = true;
    OpenShop();
    engine().Step();
    wall = engine().FindComponent<UIOfferwallScript>(true);
    ASSERT_NE(wall, nullptr);
  }
  void Answer(int balance) {
    fakes->offerwall->FireBalance("Gems", balance);
    fakes->offerwall->Deliver();
  }
  UIOfferwallScript* wall = nullptr;
};

// Until the service connects the offerwall only warns once and its polls send nothing.
TEST_F(ShopTest, AnOfferwallWithoutItsServiceWarnsAndPollsNothingUntilItConnects) {
  Launch();
  OpenShop();
  engine().Step();
  const auto& calls = fakes->offerwall->calls;
  EXPECT_EQ(Count(calls, "CreatePlacement(Offerwall)"), 1);
  EXPECT_EQ(Count(calls, "RequestContent(Offerwall)"), 0);
  EXPECT_TRUE(engine().log().Contains("must be connected before content can be requested"));
  engine().StepSeconds(3.1f + 15.0f);
  EXPECT_EQ(Count(calls, "RequestBalance()"), 0);
  fakes->offerwall->connected = true;
  engine().StepSeconds(15.0f);
  EXPECT_EQ(Count(calls, "RequestBalance()"), 1);
}

TEST_F(OfferwallTest, ABalanceIsCreditedOnceThenSpentAndZeroOrLessCreditsNothing) {
  const auto& calls = fakes->offerwall->calls;
  EXPECT_EQ(Count(calls, "CreatePlacement(Offerwall)"), 1);
  EXPECT_EQ(Count(calls, "RequestContent(Offerwall)"), 1);
  const int before = Gems();
  Answer(250);
  EXPECT_EQ(Gems(), before + 250);
  EXPECT_EQ(Count(calls, "Spend(250)"), 1);
  // The service answers again before processing the spend (or after a relaunch): no second credit.
  Answer(250);
  EXPECT_EQ(Gems(), before + 250);
  // New currency on top of the unspent amount: only the excess.
  Answer(300);
  EXPECT_EQ(Gems(), before + 300);
  EXPECT_EQ(Count(calls, "Spend(300)"), 1);
  fakes->offerwall->ClearCalls();
  for (int balance : {0, -5}) Answer(balance);
  EXPECT_EQ(Gems(), before + 300);
  EXPECT_EQ(Count(calls, "Spend(0)") + Count(calls, "Spend(-5)"), 0);
  EXPECT_EQ(engine().save().Load<int32_t>(kOfferwallCreditedKey, -1), 0);
  Answer(40);  // after the spend went through, new earnings count in full
  EXPECT_EQ(Gems(), before + 340);
  // The 40 were spent and 25 more earned before any answer read 0: a balance below what was paid
  // out can only be new earnings.
  Answer(25);
  EXPECT_EQ(Gems(), before + 365);
  EXPECT_EQ(Count(calls, "Spend(25)"), 1);
}

TEST_F(OfferwallTest, NoBalanceQueryWhileASpendIsOutstanding) {
  auto queries = [&] { return Count(fakes->offerwall->calls, "RequestBalance()"); };
  // The first poll 3 seconds after the first frame, then every 15.
  engine().StepSeconds(3.1f);
  EXPECT_EQ(queries(), 1);
  Answer(100);
  EXPECT_TRUE(wall->SpendOutstanding());
  engine().StepSeconds(15);
  EXPECT_EQ(queries(), 1);  // held back: the spend's time to go through
  engine().StepSeconds(15);
  EXPECT_EQ(queries(), 2);
}

TEST_F(OfferwallTest, OpeningShowsReadyContentAfterOneTestOrGivesUpAfter51) {
  auto readyTests = [&] { return Count(fakes->offerwall->calls, "IsContentReady(Offerwall)"); };
  fakes->offerwall->ClearCalls();
  ASSERT_TRUE(ui().Click(std::string(kShop) + "Offerwall/OfferwallBtn"));
  engine().StepSeconds(8);
  EXPECT_EQ(readyTests(), 1 + 51);  // one at the press, then the 51 waits' tests
  EXPECT_EQ(Count(fakes->offerwall->calls, "ShowContent(Offerwall)"), 0);
  EXPECT_EQ(ui().Text(kMessageText).value_or(""), UIOfferwallScript::kNoOffersMessage) << "the press is answered";
  fakes->offerwall->ClearCalls();
  fakes->offerwall->SetContentReady("Offerwall", true);
  ASSERT_TRUE(ui().Click(std::string(kShop) + "Offerwall/OfferwallBtn"));
  engine().StepSeconds(1);
  EXPECT_EQ(readyTests(), 2);
  EXPECT_EQ(Count(fakes->offerwall->calls, "ShowContent(Offerwall)"), 1);
}

// The game's own stand-in, as a player meets it: a shop visit warns of nothing, and OPEN, with no
// offers to show, says so.
TEST(OfferwallStandInTest, TheShopIsQuietAndOpenSaysThereAreNoOffers) {
  HomeFixture home(::Rows({{"total-runs", {"int", "3"}}}));
  home.OpenHome();
  PassFirstRunPanels(home.ui);
  ASSERT_TRUE(home.ui.Click("HomeCanvas/TabBar/ShopTab"));
  home.start.engine.StepSeconds(20.0f);  // past the first balance polls
  for (const engine::Log::Line& line : home.start.engine.log().Lines())
    EXPECT_LT(line.level, engine::Log::Level::Warning) << line.text;
  const int gems = PlayerManager::instance->playerCurrencyManager->gems;
  ASSERT_TRUE(home.ui.Click(std::string(kShop) + "Offerwall/OfferwallBtn"));
  ASSERT_TRUE(home.ui.WaitUntilShown(kMessageText, 6.0f));
  EXPECT_EQ(home.Text(kMessageText), UIOfferwallScript::kNoOffersMessage);
  EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->gems, gems);
}

}  // namespace
