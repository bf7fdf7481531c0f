/*
 * Loads a home screen from a save with too little currency, then visits the buy or unlock buttons
 * of five tabs in one table-driven loop. Each button must look dimmed yet still take the press,
 * show its reason and leave the balances alone. Balances are read twice, from the live currency
 * manager and from the save, and both are compared with one snapshot taken before the first press.
 * A second loop over the same table runs after the wallet is topped up and expects the dimming
 * gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "home/HomeFixture.h"
#include "home/HomeTestKit.h"
#include "profile/PlayerCurrencyManager.h"

namespace {

constexpr const char* kWorkshopList = "HomeCanvas/Sections/WorkshopScreen/Workshop/Columns/Offense/List/Content/";
constexpr const char* kCardsShop = "HomeCanvas/Sections/CardsScreen/Cards/Shop/";
constexpr const char* kSkinLines = "HomeCanvas/Sections/SkinsScreen/Skins/List/Content/";

// The defaulted comparison covers all three balances, so a single EXPECT_EQ also catches a press
// that charges the wrong currency.
struct Wallet {
  int32_t rubies, gems, cores;
  bool operator==(const Wallet&) const = default;
};

Wallet Held() {
  // Both pointers are dereferenced unchecked, so call this only once the player manager exists;
  // the test does so after OpenHome.
  const PlayerCurrencyManager& w = *PlayerManager::instance->playerCurrencyManager.Get();
  return {w.rubies, w.gems, w.cores};
}

Wallet Saved(HomeFixture& home) {
  // The -1 default makes a missing key differ from a real balance of 0, such as the gems here.
  return {home.Save().Load<int32_t>("player-rubies", -1), home.Save().Load<int32_t>("player-gems", -1),
          home.Save().Load<int32_t>("player-cores", -1)};
}

bool Dimmed(HomeFixture& home, const std::string& path) {
  const engine::GameObject* object = home.ui.Find(path);
  const auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  // A missing object or one without a Button also gives false. Only a true result proves that the
  // button was found.
  return button && button->dimmed;
}

// One ruby, no gems, and 4 cores against the first unlock's 5: nothing on sale is affordable.
TEST(BuyButtonLookTest, EveryShopDimsWhatTheWalletCannotPayAndAPressOnItSaysWhyAndSpendsNothing) {
  HomeFixture home(Rows({{"total-runs", {"int", "4"}},
                         {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
                         {"has-claimed-free-rubies", {"bool", "true"}},
                         {"has-claimed-free-gems", {"bool", "true"}},
                         {"player-rubies", {"int", "1"}},
                         {"player-gems", {"int", "0"}},
                         {"player-cores", {"int", "4"}}}));
  home.OpenHome();
  PassFirstRunPanels(home.ui);
  struct Case {
    const char* tab;
    std::string button;
    const char* message;
  };
  const Case cases[] = {
      {"WorkshopTab", std::string(kWorkshopList) + "Minion Basics/Row0/Row/BuyBtn", "Insufficient Rubies"},
      {"WorkshopTab", std::string(kWorkshopList) + "Critical Hits/Locked/UnlockBtn", "Insufficient Rubies"},
      {"CardsTab", std::string(kCardsShop) + "BuyCardBtn", "Insufficient Gems"},
      {"CardsTab", std::string(kCardsShop) + "BuySlotBtn", "Insufficient Gems"},
      {"UltraTab", "HomeCanvas/Sections/UltraScreen/UltraWeapons/UnlockBtn", "Insufficient Cores"},
      {"SkinsTab", std::string(kSkinLines) + "SKIN001/Tier1/Locked/BuyBtn", "Insufficient Gems"},
      {"SkinsTab", std::string(kSkinLines) + "SKIN002/Locked/Gem/BuyBtn", "Insufficient Gems"},
      {"LabTab", "HomeCanvas/Sections/LabScreen/Lab/Slots/Slot1/Locked/UnlockBtn", "Insufficient Gems"},
  };
  const Wallet before = Held();
  for (const Case& c : cases) {
    ASSERT_TRUE(home.ui.Click(std::string("HomeCanvas/TabBar/") + c.tab)) << c.tab;
    home.ui.WaitFrames(2);
    // Only buttons inside a scroll view need bringing into view before the press.
    if (engine::ui::UISystem::ScrollViewOf(*home.ui.Find(c.button))) {
      ASSERT_TRUE(home.ui.ScrollTo(c.button)) << c.button;
    }
    EXPECT_TRUE(Dimmed(home, c.button)) << c.button;
    // Neighbouring cases expect the same text, such as the two ruby ones, so a message left from
    // the previous press would hide a press that says nothing.
    home.ui.Find(kMessageText)->GetComponent<engine::ui::Text>()->text.clear();
    ASSERT_TRUE(home.ui.Click(c.button)) << "a dimmed button still takes the press: " << c.button;
    EXPECT_TRUE(home.ui.IsShown(kMessageText)) << c.button;
    EXPECT_EQ(home.Text(kMessageText), c.message) << c.button;
    EXPECT_EQ(Held(), before) << c.button;
    EXPECT_EQ(Saved(home), before) << c.button;
  }
  EXPECT_FALSE(home.ui.IsShown("HomeCanvas/Sections/UltraScreen/UltraWeapons/ChooseWindow/Content/Panel/ConfirmBtn"));

  // Enough to pay: the same buttons light up again.
  PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager.Get();
  wallet.OnRubiesRewarded(engine::Box(int32_t{1000}));
  wallet.OnGemsRewarded(engine::Box(int32_t{1000}));
  wallet.OnCoresRewarded(engine::Box(int32_t{1000}));
  // This pass presses tabs only, so no purchase lowers the balance that a later case depends on.
  for (const Case& c : cases) {
    ASSERT_TRUE(home.ui.Click(std::string("HomeCanvas/TabBar/") + c.tab)) << c.tab;
    home.ui.WaitFrames(2);
    EXPECT_FALSE(Dimmed(home, c.button)) << c.button;
  }
}

}  // namespace
