#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterDefense.h"
#include "battle/CharacterStats.h"
#include "battle/GameplayManager.h"
#include "cards/PlayerCardsManager.h"
#include "cards/UICardContainer.h"
#include "cards/UICardPopups.h"
#include "cards/UICardsManager.h"
#include "core/GameEventListener.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "hud/GameTestStart.h"
#include "profile/CommitLog.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

constexpr const char* kCards = "HomeCanvas/Sections/CardsScreen/Cards/";

GameTestStart::SaveRows Player(int runs, int gems) {
  return {{"total-runs", {"int", std::to_string(runs)}}, {"player-gems", {"int", std::to_string(gems)}}};
}

// The whole game on a save in memory, opened at the cards screen.
class CardsFlowTest : public ::testing::Test {
 protected:
  void Launch(GameTestStart::SaveRows rows) {
    game = std::make_unique<GameTestStart>();
    memory = std::make_unique<engine::MemorySaveBackend>();
    memory->Rows() = std::move(rows);
    auto logged = std::make_unique<CommitLog>(*memory);
    commits = logged.get();
    engine().SetSaveStore(std::make_unique<engine::SaveStore>(std::move(logged)));
    engine().LoadSceneNow("LoadScene");
    ASSERT_TRUE(game->StepUntilScene("HomeScene"));
    engine().Step();
    // After the second run a first-run panel points at the gift: read it through.
    for (int step = 0; step < 4 && ui().IsShown("HomeCanvas/CardsTutorial"); ++step) {
      ASSERT_TRUE(ui().Click("HomeCanvas/CardsTutorial/Panel/NextBtn"));
      engine().Step();
    }
    ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/CardsTab"));
  }
  engine::Engine& engine() { return game->engine; }
  engine::ui::UIDriver& ui() {
    if (!driver) driver = std::make_unique<engine::ui::UIDriver>(engine());
    return *driver;
  }
  UICardsManager& Screen() { return *engine().FindComponent<UICardsManager>(true); }
  PlayerCardsManager& Collection() { return *PlayerCardsManager::OfProfile(); }
  PlayerCurrencyManager& Wallet() { return *PlayerManager::instance->playerCurrencyManager.Get(); }
  PlayerCardData& Record(const std::string& id) { return *Collection().GetCardData(id); }
  // Copies added straight to a record (as many draws would), with the screen redrawn.
  void Give(const std::string& id, int copies) {
    Record(id).AddExp(copies, engine().save());
    Screen().InitializeCardUI();
    engine().Step();
  }
  bool Click(const std::string& path) {
    ui().ScrollTo(std::string(kCards) + path);
    const auto result = ui().Click(std::string(kCards) + path);
    if (!result) ADD_FAILURE() << result.error;
    engine().Step();
    return static_cast<bool>(result);
  }
  UICardContainer* Tile(const std::string& id) {
    for (const auto& t : Screen().allCardContainers)
      if (t && t->cardData->cardID == id) return t.Get();
    return nullptr;
  }
  int Placeholders() { return static_cast<int>(Screen().allOpenSlotContainers.size()); }

  std::unique_ptr<GameTestStart> game;
  std::unique_ptr<engine::MemorySaveBackend> memory;
  CommitLog* commits = nullptr;
  std::unique_ptr<engine::ui::UIDriver> driver;
};

TEST_F(CardsFlowTest, AFreshProfileOwnsNothingAndHasOneSlot) {
  Launch(Player(3, 0));
  EXPECT_EQ(Collection().maxCardSlots, 1);
  EXPECT_TRUE(Collection().equippedCards.empty());
  ASSERT_EQ(Screen().allCardContainers.size(), Collection().allCardData.size());
  for (const auto& tile : Screen().allCardContainers) {
    EXPECT_EQ(tile->expText->text, "0/1");  // the one copy that owns it
    EXPECT_TRUE(tile->lockedOverlay->ActiveSelf());
  }
  EXPECT_EQ(Placeholders(), 1);
  EXPECT_EQ(Screen().cardSlotCostText->text, "<sprite=1>50");
  EXPECT_FALSE(ui().IsShown(std::string(kCards) + "FreeGems"));  // only after exactly two runs
}

TEST_F(CardsFlowTest, TheFirstDrawIsCard003AndIsCountedAfterwardsInOneSave) {
  Launch(Player(3, 100));
  const size_t before = commits->commits.size();
  ASSERT_TRUE(Click("Shop/BuyCardBtn"));
  EXPECT_EQ(Wallet().gems, 100 - Screen().cardCost);
  EXPECT_EQ(Record("CARD003").level, 1);
  EXPECT_EQ(Record("CARD003").exp, 0);
  EXPECT_EQ(PlayerManager::instance->playerTrackedStats->totalCardsPurchased, 1);
  // Charge, copy and count: one commit.
  ASSERT_EQ(commits->commits.size(), before + 1);
  const std::vector<std::string>& keys = commits->commits.back();
  for (const char* key : {"player-gems", "CARD003-card-data-exp", "CARD003-card-data-level", "total-cards-purchased"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;

  // The reward popup shows the old copies text, then the new one with the first star.
  auto& reward = *engine().FindComponent<UICardRewardPopup>(true);
  EXPECT_TRUE(ui().IsShown(std::string(kCards) + "CardReward/Content"));
  EXPECT_EQ(reward.cardName->text, "War Drums");
  EXPECT_EQ(reward.cardExp->text, "0/1");
  EXPECT_EQ(reward.starRanks[0]->starImage->sprite, "star_empty");
  ui().WaitSeconds(1.0f);
  EXPECT_EQ(reward.cardExp->text, "0/2");
  EXPECT_EQ(reward.starRanks[0]->starImage->sprite, "star");
  EXPECT_EQ(reward.starFeedback->PlayCount(), 1);
  EXPECT_FALSE(Tile("CARD003")->lockedOverlay->ActiveSelf());

  // Later draws come from the ranks: the count is no longer 0.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Click("CardReward/Content/Panel/BuyAgainBtn"));
  }
  int copies = 0;
  for (const auto& [id, record] : Collection().allCardData) copies += record->level > 0 ? 1 + record->exp : 0;
  EXPECT_GE(copies, 2);
  EXPECT_EQ(PlayerManager::instance->playerTrackedStats->totalCardsPurchased, 4);
}

TEST_F(CardsFlowTest, TooFewGemsOrNothingLeftToDrawSellsNothing) {
  Launch(Player(3, 25));
  Screen().cardCost = 30;
  Record("CARD003").AddExp(1, engine().save());
  const size_t before = commits->commits.size();
  ASSERT_TRUE(Click("Shop/BuyCardBtn"));
  EXPECT_EQ(Wallet().gems, 25);
  EXPECT_EQ(commits->commits.size(), before);
  EXPECT_FALSE(ui().IsShown(std::string(kCards) + "CardReward/Content"));

}

// With the most slots a profile can hold, the next one (priced at the 32-bit limit) is not sold,
// so no save ever holds a count it would refuse to read.
TEST_F(CardsFlowTest, TheSlotAfterTheMostIsNotSoldEvenToAFullWallet) {
  GameTestStart::SaveRows rows = Player(3, std::numeric_limits<int32_t>::max());
  rows["max-card-slots"] = {"int", std::to_string(PlayerCardsManager::kMostCardSlots)};
  Launch(std::move(rows));
  ASSERT_EQ(Collection().maxCardSlots, PlayerCardsManager::kMostCardSlots);
  const size_t before = commits->commits.size();
  ASSERT_TRUE(Click("Shop/BuySlotBtn"));
  EXPECT_EQ(Collection().maxCardSlots, PlayerCardsManager::kMostCardSlots);
  EXPECT_EQ(Wallet().gems, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(commits->commits.size(), before);
  Collection().IncreaseMaxCardSlot();  // a slot granted by other means stops there too
  EXPECT_EQ(Collection().maxCardSlots, PlayerCardsManager::kMostCardSlots);
}

TEST_F(CardsFlowTest, WithEveryCardAtTheTopNothingIsSold) {
  auto rows = Player(3, 1000);
  // Every id the card data may use, so a card added to the data is at the top too.
  for (int i = 1; i <= 99; ++i)
    rows[(i < 10 ? "CARD00" : "CARD0") + std::to_string(i) + "-card-data-level"] = {"int", "6"};
  rows["total-cards-purchased"] = {"int", "300"};
  Launch(rows);
  ASSERT_FALSE(Collection().CanDrawCard());
  EXPECT_EQ(Collection().GetRandomAvailableCardRank(), std::nullopt);
  const size_t before = commits->commits.size();
  ASSERT_TRUE(Click("Shop/BuyCardBtn"));
  EXPECT_EQ(Wallet().gems, 1000);
  EXPECT_EQ(commits->commits.size(), before);
  EXPECT_EQ(Tile("CARD001")->expText->text, "MAXED");
}

TEST_F(CardsFlowTest, AMaxedCardLeavesTheDrawAndTheDrawsFollowTheRanksLeft) {
  Launch(Player(3, 0));
  auto& tracked = *PlayerManager::instance->playerTrackedStats.Get();
  tracked.IncreaseTotalCardsPurchased();
  // Every Common card one copy from the top.
  std::vector<std::string> commons;
  for (const auto& record : Collection().commonCardDataNotMaxed) {
    record->AddExp(47, engine().save());
    commons.push_back(record->cardID);
  }
  ASSERT_FALSE(commons.empty());
  // Draw until each Common card has reached the top; each leaves the Common list then.
  for (int i = 0; i < 2000 && !Collection().commonCardDataNotMaxed.empty(); ++i) Collection().RewardRandomCard();
  ASSERT_TRUE(Collection().commonCardDataNotMaxed.empty());
  for (const std::string& id : commons) EXPECT_EQ(Record(id).GetExpString(), "MAXED");

  // Now no draw gives a Common card.
  int rare = 0, epic = 0;
  const auto probe = [&](const engine::Box& data) {
    const auto* r = data.As<CardRewardedData>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->card, nullptr);
    EXPECT_NE(r->card->cardRank, CardRank::Common);
    (r->card->cardRank == CardRank::Rare ? rare : epic)++;
  };
  auto& host = engine().ActiveScene().CreateObject("Probe");
  auto& listener = host.AddComponent<GameEventListener>();
  listener.response.AddFn(&host, probe);
  listener.SetGameEvent(GameEvent::Get(engine(), "onCardRewarded"));
  for (int i = 0; i < 20; ++i) Collection().RewardRandomCard();
  EXPECT_EQ(rare + epic, 20);
  EXPECT_GT(rare, epic);
}

TEST_F(CardsFlowTest, EquippingTakesASlotAndIsRefusedWhenFullOrNotOwned) {
  Launch(Player(3, 1000));
  Give("CARD001", 1);
  Give("CARD002", 1);

  // Not owned: the collection refuses, nothing changes.
  Collection().CardEquipped(engine::Box(Collection().GetCardData("CARD005")));
  EXPECT_TRUE(Collection().equippedCards.empty());

  ASSERT_TRUE(Click("Collection/List/Content/CARD001/ActivateBtn"));
  EXPECT_EQ(Collection().equippedCards.size(), 1u);
  EXPECT_EQ(Placeholders(), 0);
  ASSERT_EQ(Screen().allEquippedCardContainers.size(), 1u);
  UICardContainer& tile = *Tile("CARD001");
  EXPECT_EQ(tile.equipBtnText->text, "Deactivate");
  EXPECT_EQ(tile.activateBtn->gameObject().GetComponent<engine::ui::Image>()->color, kEquippedColor);

  // Full: a second card is ignored.
  ASSERT_TRUE(Click("Collection/List/Content/CARD002/ActivateBtn"));
  EXPECT_EQ(Collection().equippedCards.size(), 1u);
  EXPECT_EQ(Tile("CARD002")->equipBtnText->text, "Activate");

  // A slot for 50 gems: one placeholder, the next costs 100, and both save in one commit.
  const size_t before = commits->commits.size();
  ASSERT_TRUE(Click("Shop/BuySlotBtn"));
  EXPECT_EQ(Wallet().gems, 950);
  EXPECT_EQ(Collection().maxCardSlots, 2);
  EXPECT_EQ(Placeholders(), 1);
  EXPECT_EQ(Screen().cardSlotCostText->text, "<sprite=1>100");
  EXPECT_EQ(commits->commits.size(), before + 1);
  ASSERT_TRUE(Click("Collection/List/Content/CARD002/ActivateBtn"));
  EXPECT_EQ(Collection().equippedCards.size(), 2u);
  EXPECT_EQ(Placeholders(), 0);

  // A third slot with one card equipped fires 2 free slots; unequipping gives a placeholder back.
  ASSERT_TRUE(Click("Collection/List/Content/CARD002/ActivateBtn"));
  EXPECT_EQ(Placeholders(), 1);
  int fired = -1;
  auto& host = engine().ActiveScene().CreateObject("Probe");
  auto& listener = host.AddComponent<GameEventListener>();
  listener.response.AddFn(&host, [&](const engine::Box& data) { fired = *data.As<int32_t>(); });
  listener.SetGameEvent(GameEvent::Get(engine(), "onMaxCardsChanged"));
  ASSERT_TRUE(Click("Shop/BuySlotBtn"));
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(Placeholders(), 2);
  EXPECT_EQ(Screen().cardSlotCostText->text, "<sprite=1>200");
}

TEST_F(CardsFlowTest, TheInfoPopupShowsEachLevelAndMarksTheCurrentOne) {
  Launch(Player(3, 0));
  Give("CARD001", 8);  // level 3
  ASSERT_EQ(Record("CARD001").level, 3);
  ASSERT_TRUE(Click("Collection/List/Content/CARD001/CardBtn"));
  auto& popup = *engine().FindComponent<UICardInfoPopup>(true);
  ASSERT_TRUE(ui().IsShown(std::string(kCards) + "CardInfo"));
  EXPECT_EQ(popup.cardTitle->text, "Sharp Blades");
  const char* values[] = {"1.1x", "1.2x", "1.3x", "1.45x", "1.6x", "1.8x"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(popup.levelValueTexts[i]->text, values[i]);
    EXPECT_EQ(popup.starRanks[i]->starImage->sprite, i < 3 ? "star" : "star_empty");
    EXPECT_EQ(popup.levelTexts[i]->color, i < 3 ? UICardInfoPopup::kReachedLabel : UICardInfoPopup::kNotReached);
    const engine::Color value = i == 2 ? UICardInfoPopup::kCurrentValue
                                : i < 2 ? UICardInfoPopup::kReachedLabel
                                        : UICardInfoPopup::kNotReached;
    EXPECT_EQ(popup.levelValueTexts[i]->color, value);
  }
  // Its activate button equips the card and closes the popup.
  ASSERT_TRUE(Click("CardInfo/Panel/ActivateBtn"));
  EXPECT_FALSE(ui().IsShown(std::string(kCards) + "CardInfo"));
  EXPECT_TRUE(Record("CARD001").isEquipped);
}

TEST_F(CardsFlowTest, TheFreeGemsComeOnceAfterTheSecondRun) {
  Launch(Player(2, 0));
  ASSERT_TRUE(ui().IsShown(std::string(kCards) + "FreeGems"));
  ASSERT_TRUE(Click("FreeGems/Panel/ClaimBtn"));
  EXPECT_EQ(Wallet().gems, 40);
  EXPECT_TRUE(engine().save().Load<bool>(UICardsManager::kHasClaimedFreeGemsKey, false));
  Screen().InitializeCardUI();
  engine().Step();
  EXPECT_FALSE(ui().IsShown(std::string(kCards) + "FreeGems"));
}

// Bought with gems, equipped, and in the next run's numbers from its first frame, once.
TEST_F(CardsFlowTest, ABoughtAndEquippedCardActsInTheNextRun) {
  Launch(Player(3, 20));
  ASSERT_TRUE(Click("Shop/BuyCardBtn"));  // the first draw: War Drums, spawn rate x1.1
  ASSERT_EQ(Record("CARD003").level, 1);
  ASSERT_TRUE(Click("CardReward/Content/Panel/CloseBtn"));
  ASSERT_TRUE(Click("Collection/List/Content/CARD003/ActivateBtn"));
  ASSERT_TRUE(Record("CARD003").isEquipped);
  ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui().Click("HomeCanvas/Sections/HomeScreen/StartBtn"));
  ASSERT_TRUE(game->StepUntilScene("GameplayScene"));
  CharacterStats* stats = CharacterStats::instance.Get();
  ASSERT_NE(stats, nullptr);
  engine().Step();  // the run controller's first frame has run by now
  UpgradeGameplayData& record = *stats->finalSpawnRate;
  SOUpgrades& upgrade = *record.connectedTowerUpgrade;
  // Applied once, and already in the run's record.
  ASSERT_EQ(upgrade.buffMultipliers, std::vector<float>{1.1f});
  const float buffed = record.finalStat;
  upgrade.buffMultipliers.clear();
  record.SetStats();
  EXPECT_FLOAT_EQ(buffed, record.finalStat * 1.1f);
  EXPECT_NE(GameplayManager::instance->cardObjectsContainer->FindChild("CARD003"), nullptr);
}

// Tower cards act on the tower on the first frame; a card saved as equipped but not owned is skipped.
TEST_F(CardsFlowTest, RunStartAppliesTowerCardsAndSkipsCardsNotOwned) {
  auto rows = Player(3, 0);
  rows["max-card-slots"] = {"int", "3"};
  rows["CARD005-card-data-level"] = {"int", "2"};
  rows["CARD005-card-data-is-equipped"] = {"bool", "true"};
  rows["CARD007-card-data-level"] = {"int", "1"};
  rows["CARD007-card-data-is-equipped"] = {"bool", "true"};
  rows["CARD001-card-data-is-equipped"] = {"bool", "true"};  // level 0
  Launch(rows);
  ASSERT_EQ(Collection().equippedCards.size(), 3u);
  ASSERT_TRUE(ui().Click("HomeCanvas/TabBar/HomeTab"));
  ASSERT_TRUE(ui().Click("HomeCanvas/Sections/HomeScreen/StartBtn"));
  ASSERT_TRUE(game->StepUntilScene("GameplayScene"));
  engine().Step();
  const CharacterDefense& tower = *CharacterDefense::instance.Get();
  EXPECT_EQ(tower.extraLives, 1);
  EXPECT_FLOAT_EQ(tower.extraLifeInvincibilityTime, 2.5f);
  EXPECT_FLOAT_EQ(tower.reactiveShieldCooldown, 30.0f);
  const engine::GameObject& container = *GameplayManager::instance->cardObjectsContainer.Get();
  EXPECT_NE(container.FindChild("CARD005"), nullptr);
  EXPECT_NE(container.FindChild("CARD007"), nullptr);
  EXPECT_EQ(container.FindChild("CARD001"), nullptr);
  EXPECT_TRUE(CharacterStats::instance->finalUnitDmg->connectedTowerUpgrade->buffMultipliers.empty());
}

}  // namespace
