/*
 * Plays the skins screen through simulated clicks on a started game and checks what it shows,
 * charges and saves. SkinsScreen builds a save with a chosen gem count, loads the game and opens
 * the screen; the tests then press controls by hierarchy path and compare labels with the wallet,
 * PlayerSkinManager and the save. PlayWithOwned goes further: it reads the ruby bonus on the home
 * panel and the skins screen, then kills an enemy in a run, so that the shown and the paid figures
 * can be compared. Windows and toasts open and close over several frames, so checks on them come
 * after a wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "engine/text/Format.h"
#include "engine/ui/UIDriver.h"
#include "home/HomeTestKit.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "skins/PlayerSkinManager.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

constexpr const char* kSkins = "HomeCanvas/Sections/SkinsScreen/Skins/";
constexpr const char* kPurchase = "HomeCanvas/Sections/SkinsScreen/Skins/Purchase/Content/Panel/";
constexpr const char* kRewardClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
constexpr const char* kInfo = "HomeCanvas/Sections/SkinsScreen/Skins/SkinInfo/Content/Panel/";

// Line("SKIN002", "Locked/Goal") gives the kSkins path followed by
// "List/Content/SKIN002/Locked/Goal": the row object carries the line's id as its name.
std::string Line(const std::string& id, const std::string& rest) { return std::string(kSkins) + "List/Content/" + id + "/" + rest; }

// The skins screen opened from home through its button, on a save with that many gems.
struct SkinsScreen {
  // The save has finished runs and stage 40 in the first entry of the stage list, past the 25 that
  // opens the skins section. The checks are EXPECT because an ASSERT returns from its function,
  // which a constructor does not allow; a failure here is recorded and the test body still runs.
  explicit SkinsScreen(int gems) : start({{"total-runs", {"int", "3"}}, {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}}, {"player-gems", {"int", std::to_string(gems)}}}), ui(start.engine) {
    start.engine.LoadSceneNow("LoadScene");
    EXPECT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/SkinsTab", 5));
    EXPECT_TRUE(ui.Click("HomeCanvas/TabBar/SkinsTab"));
    ui.WaitFrames(2);
  }
  int32_t Gems() { return PlayerManager::instance->playerCurrencyManager->gems; }
  // Rows sit in a scrolling list, so the target is brought into view and given one frame to settle
  // before the click. A failed scroll is returned as it is, which lets the caller's ASSERT report
  // that error instead of a later click error.
  engine::ui::UIResult Press(const std::string& path) {
    if (auto scrolled = ui.ScrollTo(path); !scrolled) return scrolled;
    ui.WaitFrames(1);
    return ui.Click(path);
  }

  // Declared before ui because members are built in declaration order and ui takes start.engine;
  // on destruction ui goes first, while the engine still exists.
  GameTestStart start;
  engine::ui::UIDriver ui;
};

TEST(SkinsScreenTest, AFirstStartShowsTheFirstVariantEquippedAndTheRestLockedWithTheirPrices) {
  SkinsScreen screen(0);
  auto& ui = screen.ui;
  // The starting variant alone adds 0.25 to a base of 1, hence 1.25x.
  EXPECT_EQ(ui.Text(std::string(kSkins) + "Equipped/RubyBonus"), "<sprite name=\"ruby\"> 1.25x");
  EXPECT_EQ(ui.Text(std::string(kSkins) + "Equipped/Name"), "Steel");
  EXPECT_TRUE(ui.IsShown(Line("SKIN001", "Tier0/Equipped")));
  EXPECT_FALSE(ui.IsShown(Line("SKIN001", "Locked")));
  EXPECT_TRUE(ui.IsInteractable(Line("SKIN001", "Tier0/Button")));
  struct Tile {
    int tier;
    const char* price;
  };
  // On a locked tile the tile button is off, while the price sits on a separate BuyBtn inside the
  // Locked part. The tile path is streamed into each check so that a failure tells which tier it
  // came from.
  for (const Tile& t : {Tile{1, "<sprite name=\"gem\"> 400"}, Tile{2, "<sprite name=\"gem\"> 600"}}) {
    const std::string tile = Line("SKIN001", "Tier" + std::to_string(t.tier) + "/");
    EXPECT_TRUE(ui.IsShown(tile + "Locked")) << tile;
    EXPECT_FALSE(ui.IsShown(tile + "Equipped")) << tile;
    EXPECT_FALSE(ui.IsInteractable(tile + "Button")) << tile;
    EXPECT_EQ(ui.Text(tile + "Locked/BuyBtn/Price"), t.price) << tile;
  }
  // Sold lines offer their first variant for 200; the line won elsewhere tells how, with no price.
  EXPECT_TRUE(ui.IsShown(Line("SKIN002", "Locked/Gem/BuyBtn")));
  EXPECT_EQ(ui.Text(Line("SKIN002", "Locked/Gem/BuyBtn/Price")), "<sprite name=\"gem\"> 200");
  EXPECT_FALSE(ui.IsShown(Line("SKIN002", "Locked/Goal")));
  EXPECT_FALSE(ui.IsShown(Line("SKIN004", "Locked/Gem")));
  EXPECT_EQ(ui.Text(Line("SKIN004", "Locked/Goal/HowTo")), "Won from the chance wheel");
}

TEST(SkinsScreenTest, TheLineOfferOpensOnlyWithTheGemsAndOneConfirmBuysItOnce) {
  struct Case {
    int gems;
    bool opens;
  };
  // The two gem counts lie on either side of the price of 200: 199 is one short, and 200 pays
  // exactly and leaves 0.
  for (const Case c : {Case{199, false}, Case{200, true}}) {
    SCOPED_TRACE(c.gems);
    SkinsScreen screen(c.gems);
    // The press must succeed in both cases: without enough gems the button still takes it, and the
    // difference shows only in whether the window opens.
    ASSERT_TRUE(screen.Press(Line("SKIN002", "Locked/Gem/BuyBtn")));
    // The wait matters most for the 199 case, where checking at once could miss a window that is
    // still opening.
    screen.ui.WaitFrames(20);
    EXPECT_EQ(screen.ui.IsShown(std::string(kPurchase) + "ConfirmBtn"), c.opens);
    if (!c.opens) {
      EXPECT_EQ(screen.Gems(), c.gems);
      continue;
    }
    EXPECT_EQ(screen.ui.Text(std::string(kPurchase) + "Name"), "Cinder");
    EXPECT_EQ(screen.ui.Text(std::string(kPurchase) + "ConfirmBtn/Price"), "<sprite name=\"gem\"> 200");
    ASSERT_TRUE(screen.ui.Click(std::string(kPurchase) + "ConfirmBtn"));
    // A second confirm of the same window (a double tap while it closes) charges nothing more.
    screen.start.engine.FindComponent<UIPlayerSkinPurchaseConfirmationScreen>(true)->ConfirmPurchase();
    EXPECT_EQ(screen.Gems(), 0);
    // The fallback of -1 keeps a key that was never written apart from a saved balance of 0.
    EXPECT_EQ(screen.start.engine.save().Load<int32_t>("player-gems", -1), 0);
    EXPECT_TRUE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN002", 0));
    screen.ui.WaitFrames(30);
    EXPECT_FALSE(screen.ui.IsShown(Line("SKIN002", "Locked")));
    EXPECT_TRUE(screen.ui.IsInteractable(Line("SKIN002", "Tier0/Button")));
    EXPECT_FALSE(screen.ui.IsShown(std::string(kPurchase) + "ConfirmBtn"));
  }
}

TEST(SkinsScreenTest, TheConfirmTestsTheGemsAgainAndChargesNothingWhenTheyWentElsewhere) {
  SkinsScreen screen(400);
  ASSERT_TRUE(screen.Press(Line("SKIN001", "Tier1/Locked/BuyBtn")));
  screen.ui.WaitFrames(20);
  ASSERT_TRUE(screen.ui.IsShown(std::string(kPurchase) + "ConfirmBtn"));
  // A reward of -1 takes one gem away while the window is already open: 400 becomes 399, one short
  // of the 400 this variant costs. The opening check has passed by then, so the confirm has to
  // make its own.
  PlayerManager::instance->playerCurrencyManager->OnGemsRewarded(engine::Box(int32_t{-1}));
  ASSERT_TRUE(screen.ui.Click(std::string(kPurchase) + "ConfirmBtn"));
  // 400 less the one gem taken above; a charge by the confirm would show here as a lower number.
  EXPECT_EQ(screen.Gems(), 399);
  EXPECT_FALSE(PlayerSkinManager::instance->IsSkinUnlocked("SKIN001", 1));
  screen.ui.WaitFrames(20);
  EXPECT_TRUE(screen.ui.IsShown(Line("SKIN001", "Tier1/Locked")));
}

TEST(SkinsScreenTest, EquippingMovesTheMarkUpdatesThePanelAndTheNextStartKeepsIt) {
  SkinsScreen screen(600);
  auto& ui = screen.ui;
  ASSERT_TRUE(screen.Press(Line("SKIN001", "Tier2/Locked/BuyBtn")));
  ui.WaitFrames(20);
  ASSERT_TRUE(ui.Click(std::string(kPurchase) + "ConfirmBtn"));
  ui.WaitFrames(30);
  // The unlock is announced over everything until it is seen.
  ASSERT_TRUE(ui.IsShown(kRewardClose));
  EXPECT_EQ(ui.Text("PersistentUICanvas/RewardToast/Content/Card/RewardText"), "SKIN UNLOCKED<br>Obsidian");
  ASSERT_TRUE(ui.Click(kRewardClose));
  ui.WaitFrames(30);
  // The result is kept in a variable so that its error text can be printed if the press fails.
  const engine::ui::UIResult opened = screen.Press(Line("SKIN001", "Tier2/Button"));
  ASSERT_TRUE(opened) << opened.error;
  ui.WaitFrames(20);
  EXPECT_EQ(ui.Text(std::string(kInfo) + "LineName"), "Classic");
  EXPECT_EQ(ui.Text(std::string(kInfo) + "VariantName"), "Obsidian");
  // This label shows what the variant itself adds, not the total. Its sprite tag has no quotes
  // around the name, unlike the RubyBonus label, and the comparison is exact.
  EXPECT_EQ(ui.Text(std::string(kInfo) + "Buff"), "<sprite name=ruby>+0.25");
  ASSERT_TRUE(ui.Click(std::string(kInfo) + "EquipBtn"));
  EXPECT_TRUE(ui.IsShown(Line("SKIN001", "Tier2/Equipped")));
  EXPECT_FALSE(ui.IsShown(Line("SKIN001", "Tier0/Equipped")));
  EXPECT_EQ(ui.Text(std::string(kSkins) + "Equipped/Name"), "Obsidian");
  // The bonus counts owned variants: 1 + 0.25 for Steel + 0.25 for Obsidian gives 1.5, although
  // one variant is equipped at a time.
  EXPECT_EQ(ui.Text(std::string(kSkins) + "Equipped/RubyBonus"), "<sprite name=\"ruby\"> 1.5x");
  EXPECT_EQ(PlayerSkinManager::instance->equippedSkinInfo(), SkinInfo("SKIN001", 2));
  EXPECT_EQ(screen.start.engine.save().Load(kEquippedSkinInfoKey, SkinInfo()), SkinInfo("SKIN001", 2));

  // Back home and in again: the screen is built anew with the mark where it was left.
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/HomeTab"));
  // The same engine loads the start scene again, so no new save rows are handed in between and the
  // mark has to come from what the game kept.
  screen.start.engine.LoadSceneNow("LoadScene");
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/TabBar/SkinsTab", 5));
  ASSERT_TRUE(ui.Click("HomeCanvas/TabBar/SkinsTab"));
  ui.WaitFrames(2);
  EXPECT_TRUE(ui.IsShown(Line("SKIN001", "Tier2/Equipped")));
  EXPECT_FALSE(ui.IsShown(Line("SKIN001", "Tier0/Equipped")));
}

// A player past stage 25 with the save's owned variants plus `extra`: the ruby bonus the home panel
// and the skins screen show, and the bonus a run pays for a kill (its rubies over the enemy's ruby
// value and the run's ruby gain).
struct ShownAndPaidBonus {
  std::string home;
  std::string skins;
  float paid = 0;
};

// Returns a value, so its checks are EXPECT and not ASSERT. Fields that were not reached keep
// their defaults, which then fail the caller's comparisons.
ShownAndPaidBonus PlayWithOwned(const std::vector<SkinInfo>& extra) {
  GameTestStart start({{"total-runs", {"int", "3"}}, {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}}});
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  engine.LoadSceneNow("LoadScene");
  EXPECT_TRUE(start.StepUntilScene("HomeScene"));
  // Unlocking straight on the manager needs no gems. The home scene is loaded again afterwards so
  // that its panel is built with the added variants owned.
  for (const SkinInfo& info : extra) PlayerManager::instance->playerSkinManager->Unlock(info);
  engine.LoadSceneNow("HomeScene");
  engine.StepFrames(2);
  // Whether a toast is up depends on what was unlocked, so it is closed only when shown; it would
  // otherwise lie over the controls pressed next.
  if (ui.IsShown(kRewardClose)) {
    EXPECT_TRUE(ui.Click(kRewardClose));
  }
  ui.WaitSeconds(1.0f);
  ShownAndPaidBonus out;
  out.home = ui.Text(std::string(kHomeStagePanel) + "TotalBonus").value_or("");
  EXPECT_TRUE(ui.Click("HomeCanvas/TabBar/SkinsTab"));
  ui.WaitFrames(2);
  out.skins = ui.Text(std::string(kSkins) + "Equipped/RubyBonus").value_or("");

  PlayerManager::instance->SetIsMidRun(true);
  engine.LoadSceneNow("GameplayScene");
  // One of two live enemies: the field is not cleared, so no stage income comes with the kill.
  Enemy* enemy = nullptr;
  // The condition also picks the target: enemy is set only once two are listed, and a handle that
  // yields null keeps the wait going. If the limit runs out, enemy is still null and the function
  // returns with paid at 0.
  EXPECT_TRUE(engine.StepUntil([&] {
    const auto& live = EnemySpawner::instance->spawnedEnemies();
    return live.size() >= 2 && (enemy = live.front().Get()) != nullptr;
  }, 60 * 60));
  if (!enemy) return out;
  const CharacterInventory& wallet = *CharacterInventory::instance;
  // The balance is copied here, while wallet is a reference, so the later read of playerRubies
  // sees the amount after the kill.
  const float before = wallet.playerRubies;
  // With the enemy's own value at 1 it drops out of the sum, and the division below has only the
  // run's ruby gain to remove.
  enemy->rubyGain = 1.0f;
  // Damage this large is meant to kill in one hit whatever health the spawned enemy has.
  enemy->TakeDamage(1e30f);
  engine.Step();
  out.paid = (wallet.playerRubies - before) / CharacterStats::instance->finalRubyGain->finalStat;
  return out;
}

TEST(SkinsRubyBonusTest, TheBonusTheScreensShowIsTheBonusARunPays) {
  struct Case {
    std::vector<SkinInfo> extra;
    float multiplier;  // the starting variant counts 0.25, each further one 0.25 more
  };
  // The first case owns just the starting variant: 1 + 0.25 = 1.25. The second adds two more: 1 +
  // 3 x 0.25 = 1.75.
  const std::vector<Case> cases{{{}, 1.25f}, {{SkinInfo("SKIN002", 0), SkinInfo("SKIN001", 1)}, 1.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    const ShownAndPaidBonus bonus = PlayWithOwned(c.extra);
    EXPECT_EQ(bonus.skins, engine::Format("<sprite name=\"ruby\"> {0}x", engine::FormatPattern(c.multiplier, "0.00")));
    // The home panel shows the skins multiplier times 6 on this save: 7.50 for 1.25 and 10.50 for
    // 1.75. The kill has to pay the same product.
    EXPECT_EQ(bonus.home, "<sprite name=ruby>x" + engine::FormatPattern(6.0f * c.multiplier, "0.00"));
    // The paid figure comes from a float subtraction and division, so it is compared with a
    // tolerance and not exactly.
    EXPECT_NEAR(bonus.paid, 6.0f * c.multiplier, 1e-4f);
  }
}

TEST(SkinsRubyBonusTest, TheSectionOpensTheBonusAtStageTwentyFiveOfTheFirstTierAndItStaysSaved) {
  struct Case {
    const char* stages;
    bool open;
  };
  // Stage 90 in the second entry does not make up for 24 in the first, so only the first tier
  // counts; 25 itself is enough.
  for (const Case c : {Case{"[24,90,0,0,0]", false}, Case{"[25,0,0,0,0]", true}}) {
    SCOPED_TRACE(c.stages);
    GameTestStart start({{"total-runs", {"int", "3"}}, {"highest-stage-reached", {"list<int>", c.stages}}});
    start.engine.LoadSceneNow("LoadScene");
    ASSERT_TRUE(start.StepUntilScene("HomeScene"));
    start.engine.StepFrames(2);
    EXPECT_EQ(PlayerManager::instance->playerTrackedStats->isSkinSectionUnlocked, c.open);
    EXPECT_EQ(start.engine.save().Load("is-skin-section-unlocked", false), c.open);
  }
}

}  // namespace
