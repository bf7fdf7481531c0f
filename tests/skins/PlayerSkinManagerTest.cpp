/*
 * Checks how the owned and equipped skins are loaded, repaired, changed, bought and saved, by
 * running the real loading scene on a save held in memory. A test may put records into the save
 * first. It then opens the game, which builds the profile from them, and compares the live manager
 * with what has been stored. A relaunch carries the stored rows into a new game, which shows what
 * survives a restart. The order matters: the managers are reached through static instances that
 * the loading scene sets up, so they must not be used before the game is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterDefense.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterUnit.h"
#include "battle/UnitHP.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveCodecs.h"
#include "engine/save/SaveStore.h"
#include "hud/GameTestStart.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "skins/PlayerSkinManager.h"

namespace {

// The game on a save in memory, its profile built by the loading scene from the shipped skin data
// (four lines: SKIN001..SKIN004).
struct SkinStart {
  // Without rows the game starts on an empty save, which the manager treats as a first start.
  explicit SkinStart(GameTestStart::SaveRows rows = {}) : start(std::make_unique<GameTestStart>(std::move(rows))) {}

  engine::Engine& engine() { return start->engine; }
  // The cast is unchecked and holds only while the engine under test saves to the memory backend.
  engine::MemorySaveBackend& backend() { return static_cast<engine::MemorySaveBackend&>(engine().save().Backend()); }
  PlayerSkinManager& skins() { return *PlayerSkinManager::instance; }
  PlayerCurrencyManager& wallet() { return *PlayerManager::instance->playerCurrencyManager; }
  void Open() { engine().LoadSceneNow("LoadScene"); }
  StoredSkinLines Stored() { return engine().save().Load(kOwnedSkinsKey, StoredSkinLines{}); }
  // Quits and starts again on the same save.
  void Relaunch() {
    // The rows are copied out first because the backend goes away with the old game. The reset
    // then destroys that game before the next one is constructed. Without it both would exist for
    // a moment, sharing the static instances.
    GameTestStart::SaveRows rows = backend().Rows();
    start.reset();
    start = std::make_unique<GameTestStart>(std::move(rows));
    Open();
  }

  std::unique_ptr<GameTestStart> start;
};

// Builds a line from one level per tier, where zero or less leaves that tier unowned: {1, 1} owns
// tiers 0 and 1 and leaves tier 2 fresh. The list must not be longer than the three variants of a
// fresh line, because the index is not checked.
PlayerSkinLineData LineOwning(std::vector<int> levels) {
  PlayerSkinLineData line;
  for (size_t tier = 0; tier < levels.size(); ++tier) {
    if (levels[tier] <= 0) continue;
    line.skinVariantData[tier].isOwned = true;
    line.skinVariantData[tier].skinLevel = levels[tier];
  }
  return line;
}

TEST(PlayerSkinManagerTest, AFirstStartOwnsTheFirstVariantEquipsItAndWritesBothKeys) {
  SkinStart game;
  game.Open();
  ASSERT_TRUE(PlayerSkinManager::instance);
  EXPECT_EQ(PlayerManager::instance->playerSkinManager.Get(), &game.skins());

  const StoredSkinLines stored = game.Stored();
  std::vector<std::string> ids;
  for (const auto& [id, line] : stored) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"SKIN001", "SKIN002", "SKIN003", "SKIN004"}));
  for (const auto& [id, line] : stored)
    for (size_t tier = 0; tier < 3; ++tier) {
      const bool first = id == "SKIN001" && tier == 0;
      EXPECT_EQ(line.skinVariantData[tier].isOwned, first) << id << " tier " << tier;
      EXPECT_EQ(line.skinVariantData[tier].skinLevel, first ? 1 : 0) << id << " tier " << tier;
    }
  // Tested apart from the value, since loading a missing key would just answer with the default
  // passed in.
  EXPECT_TRUE(game.engine().save().KeyExists(kEquippedSkinInfoKey));
  EXPECT_EQ(game.engine().save().Load(kEquippedSkinInfoKey, SkinInfo()), SkinInfo("SKIN001", 0));
  // Each owned level adds 0.25 to a base of 1, so the one starting variant at level 1 gives 1.25.
  EXPECT_FLOAT_EQ(game.skins().GetOwnedSkinRubyMultiplier(), 1.25f);
  EXPECT_EQ(game.skins().FactorySkinSprite(), "tower");
  EXPECT_EQ(game.skins().GetSkinLineKillReq("SKIN001"), 200);

  // A second visit of the loading scene keeps the collection as it is.
  game.skins().Unlock(SkinInfo("SKIN002", 0));
  game.Open();
  EXPECT_TRUE(game.skins().IsSkinUnlocked("SKIN002", 0));
}

TEST(PlayerSkinManagerTest, TheOwnedSkinsRaiseTheRubyBonusOnlyWhileTheSkinSectionIsOpen) {
  SkinStart game;
  game.Open();
  PlayerManager& profile = *PlayerManager::instance;
  profile.playerTrackedStats->currentTierSelected = 1;
  // The skins' multiplier is a further factor on a bonus of 9.6. It is left out while the section
  // is locked, makes 12 at 1.25 and 16.8 at 1.75.
  EXPECT_FLOAT_EQ(profile.GetTotalRubyBonus(), 6.0f * 1.6f) << "the section is still locked";
  profile.playerTrackedStats->isSkinSectionUnlocked = true;
  EXPECT_FLOAT_EQ(profile.GetTotalRubyBonus(), 6.0f * 1.6f * 1.25f);

  game.skins().Unlock(SkinInfo("SKIN001", 1));
  game.skins().Unlock(SkinInfo("SKIN003", 2));
  EXPECT_FLOAT_EQ(game.skins().GetOwnedSkinRubyMultiplier(), 1.75f);
  EXPECT_FLOAT_EQ(profile.GetTotalRubyBonus(), 6.0f * 1.6f * 1.75f);
  // Owning a second variant of the line lowers its requirement from 200 to 150.
  EXPECT_EQ(game.skins().GetSkinLineKillReq("SKIN001"), 150);
}

TEST(PlayerSkinManagerTest, StoredLevelsCountAndUnlockingAnOwnedVariantSetsItBackToLevelOne) {
  SkinStart game;
  StoredSkinLines stored;
  stored["SKIN001"] = LineOwning({3});
  // Stored before the game is opened, because the loading scene reads the collection when it
  // builds the profile.
  game.engine().save().Save(kOwnedSkinsKey, stored);
  game.Open();
  // Levels count, not just variants: one variant at level 3 gives 1 + 3 x 0.25 = 1.75.
  EXPECT_FLOAT_EQ(game.skins().GetOwnedSkinRubyMultiplier(), 1.75f);
  EXPECT_FALSE(game.skins().IsSkinUnlocked("SKIN002", 0)) << "not a first start: nothing more is given";

  // The variant arrives boxed as a shared pointer, the payload form this handler accepts.
  // Unlocking overwrites the stored level 3 with 1, in memory and in the save, so the multiplier
  // falls from 1.75 to 1.25.
  game.skins().UnlockSkin(engine::Box(std::make_shared<SkinInfo>("SKIN001", 0)));
  EXPECT_EQ(game.skins().GetPlayerSkinData("SKIN001", 0)->skinLevel, 1);
  EXPECT_EQ(game.Stored().at("SKIN001").skinVariantData[0].skinLevel, 1);
  EXPECT_FLOAT_EQ(game.skins().GetOwnedSkinRubyMultiplier(), 1.25f);

  // Another payload type is ignored.
  game.skins().UnlockSkin(engine::Box(std::string("SKIN002")));
  EXPECT_FALSE(game.skins().IsSkinUnlocked("SKIN002", 0));
}

TEST(PlayerSkinManagerTest, ALineNewToTheDataIsAddedUnownedAndTheStoredLinesKeepTheirState) {
  SkinStart game;
  StoredSkinLines stored;
  stored["SKIN001"] = LineOwning({1});
  stored["SKIN002"] = LineOwning({1, 1});
  stored["SKIN003"] = PlayerSkinLineData{};
  // Orbs on a line without any owned variant show that such a line is kept too, and not replaced
  // by a fresh record.
  stored["SKIN003"].skinLineOrbsOwned = 9;
  game.engine().save().Save(kOwnedSkinsKey, stored);
  game.Open();

  const StoredSkinLines after = game.Stored();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after.at("SKIN004"), PlayerSkinLineData{});
  EXPECT_EQ(after.at("SKIN002"), stored.at("SKIN002"));
  EXPECT_EQ(game.skins().GetOrbsOwned("SKIN003"), 9);
  EXPECT_FLOAT_EQ(game.skins().GetOwnedSkinRubyMultiplier(), 1.75f);
}

// Records are found by id: a stored collection in another order, without some lines, with a line of
// two variants or with an id the data dropped, and an equipped skin that no longer exists, all load
// without reading past a list.
TEST(PlayerSkinManagerTest, UnknownMissingOrReorderedRecordsFallBackInsteadOfIndexingPastTheEnd) {
  SkinStart game;
  StoredSkinLines stored;
  stored["SKIN003"] = LineOwning({1});
  stored["RETIRED"] = LineOwning({1, 1, 1});
  stored["SKIN001"] = LineOwning({1});
  // Leaves this line without a tier 2, so lookups there have to answer null until the variant is
  // unlocked.
  stored["SKIN001"].skinVariantData.resize(2);
  game.engine().save().Save(kOwnedSkinsKey, stored);
  game.engine().save().Save(kEquippedSkinInfoKey, SkinInfo("RETIRED", 2));
  game.Open();

  PlayerSkinManager& skins = game.skins();
  EXPECT_EQ(skins.equippedSkinInfo(), SkinInfo("SKIN001", 0));
  ASSERT_NE(skins.equippedSkin(), nullptr);
  EXPECT_EQ(skins.FactorySkinSprite(), "tower");
  EXPECT_NE(skins.GetPlayerSkinData("SKIN002", 2), nullptr) << "a missing line gets its record";
  EXPECT_NE(skins.GetPlayerSkinData("SKIN004", 0), nullptr);
  EXPECT_EQ(skins.GetPlayerSkinData("SKIN001", 2), nullptr) << "the stored line has two variants";
  EXPECT_FALSE(skins.IsSkinUnlocked("SKIN001", 2));
  EXPECT_TRUE(skins.IsSkinUnlocked("SKIN003", 0));
  // Only the first variants of SKIN001 and SKIN003 count: 1 + 2 x 0.25. The three owned variants
  // of RETIRED would have made it 2.25.
  EXPECT_FLOAT_EQ(skins.GetOwnedSkinRubyMultiplier(), 1.5f) << "lines outside the data add nothing";

  // The short line grows to take its third variant; unknown variants change nothing.
  skins.Unlock(SkinInfo("SKIN001", 2));
  EXPECT_TRUE(skins.IsSkinUnlocked("SKIN001", 2));
  // The three calls cover an unknown id, a tier just past the last one (tiers run from 0 to 2) and
  // a negative tier.
  skins.Unlock(SkinInfo("NOPE", 0));
  skins.Unlock(SkinInfo("SKIN002", 3));
  skins.Equip(SkinInfo("SKIN002", -1));
  EXPECT_EQ(skins.equippedSkinInfo(), SkinInfo("SKIN001", 0));
  // Guards against a lookup that inserts the id it is asked for, which would then end up in the
  // save.
  EXPECT_FALSE(game.Stored().contains("NOPE"));
}

TEST(PlayerSkinManagerTest, AnEquippedVariantSurvivesARestartAndTheNextBattleShowsIt) {
  SkinStart game;
  game.Open();
  game.skins().Unlock(SkinInfo("SKIN002", 1));
  game.skins().EquipSkin(engine::Box(std::make_shared<SkinInfo>("SKIN002", 1)));
  // Nothing is saved explicitly here, so the unlock and the equip must each have written their own
  // record for the next start to find.
  game.Relaunch();

  EXPECT_EQ(game.skins().equippedSkinInfo(), SkinInfo("SKIN002", 1));
  EXPECT_EQ(game.skins().equippedSkin()->skinName, "Blaze");
  EXPECT_TRUE(game.skins().IsSkinUnlocked("SKIN002", 1));

  // The loading scene goes on to the scene named here, so the name has to be set before loading
  // it.
  PlayerManager::instance->sceneToLoad = "GameplayScene";
  game.engine().LoadSceneNow("LoadScene");
  ASSERT_TRUE(game.engine().StepUntil([] { return CharacterDefense::instance && CharacterMinionManager::instance; }, 600));
  // The battle's managers exist by now, but minions need time to appear. These extra frames give
  // the loop below units to look at.
  game.engine().StepFrames(120);
  const CharacterDefense& tower = *CharacterDefense::instance;
  ASSERT_TRUE(tower.factorySpriteRenderer);
  EXPECT_EQ(tower.factorySpriteRenderer->sprite, "tower_skin2_1");
  const std::vector<std::string> expected{"minion_skin2_1", "minion_skin2_1_damaged", "minion_skin2_1_critical"};
  int minions = 0;
  for (CharacterUnit* unit : game.engine().ActiveScene().FindComponents<CharacterUnit>(true)) {
    ASSERT_TRUE(unit->unitHP);
    EXPECT_EQ(unit->unitHP->unitSprites, expected);
    ++minions;
  }
  // Without this the loop could pass by finding no unit at all.
  EXPECT_GT(minions, 0);
}

// Buying tests the gems and the ownership at the moment of the purchase.
TEST(PlayerSkinManagerTest, APurchaseIsTestedNowAndChargesAndUnlocksInOneSave) {
  struct Case {
    const char* what;
    SkinInfo variant;
    int32_t gems;
    PlayerSkinManager::Purchase result;
    int32_t gemsAfter;
  };
  // Both sides of the price are covered: 199 gems fail and keep their amount, 200 succeed and
  // leave 0. The refused rows hold 1000 gems, so money cannot be the reason for the refusal.
  const Case cases[] = {
      {"one gem short", {"SKIN002", 0}, 199, PlayerSkinManager::Purchase::CannotAfford, 199},
      {"exactly the price", {"SKIN002", 0}, 200, PlayerSkinManager::Purchase::Done, 0},
      {"already owned", {"SKIN001", 0}, 1000, PlayerSkinManager::Purchase::Refused, 1000},
      {"not in the data", {"SKIN002", 3}, 1000, PlayerSkinManager::Purchase::Refused, 1000},
      {"a line won elsewhere", {"SKIN004", 0}, 1000, PlayerSkinManager::Purchase::Refused, 1000},
  };
  for (const Case& c : cases) {
    // Each case gets its own game and save, so a purchase in one cannot affect the next.
    SkinStart game({{"player-gems", {"int", std::to_string(c.gems)}}});
    game.Open();
    const bool ownedBefore = game.skins().IsSkinUnlocked(c.variant.skinID, c.variant.tierNum);
    EXPECT_EQ(game.skins().BuySkin(c.variant, 200, game.wallet()), c.result) << c.what;
    EXPECT_EQ(game.wallet().gems, c.gemsAfter) << c.what;
    // The default of -1 tells a stored 0, expected after paying the exact price, from a key that
    // was never written.
    EXPECT_EQ(game.engine().save().Load<int32_t>("player-gems", -1), c.gemsAfter)
        << c.what;
    const bool done = c.result == PlayerSkinManager::Purchase::Done;
    // A refusal must leave ownership as it was, and for the already owned variant that means still
    // owned.
    EXPECT_EQ(game.skins().IsSkinUnlocked(c.variant.skinID, c.variant.tierNum), ownedBefore || done) << c.what;
  }

  // A charge that cannot be stored leaves the variant locked, on disk and in memory.
  SkinStart game({{"player-gems", {"int", "500"}}});
  game.Open();
  // Only the write of the gems fails. A skin record written on its own would still get through, so
  // the checks below would catch an unlock stored without its payment.
  game.backend().failWrite = [](std::string_view key) { return key == "player-gems"; };
  EXPECT_ANY_THROW(game.skins().BuySkin(SkinInfo("SKIN002", 0), 200, game.wallet()));
  game.backend().failWrite = nullptr;
  EXPECT_FALSE(game.skins().IsSkinUnlocked("SKIN002", 0));
  EXPECT_FALSE(game.Stored().at("SKIN002").skinVariantData[0].isOwned);
  EXPECT_EQ(game.engine().save().Load<int32_t>("player-gems", -1), 500);
}

}  // namespace
