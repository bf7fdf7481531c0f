/*
 * Drives the dungeon screen through the home UI, from the locked tiles to the info popup and into
 * a dungeon scene. Each test prepares save rows, goes through OpenDungeons, and reads texts and
 * button states back by object path. Reached stages decide which tiles and levels are open, and
 * the key count decides whether a dungeon can be entered. Some tests call a component's method
 * directly, to show that the method itself refuses what its disabled button already blocks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "home/UIMainManager.h"
#include "modes/DungeonData.h"
#include "modes/DungeonTestKit.h"
#include "modes/UIDungeonManager.h"
#include "rewards/SOPlayerReward.h"

namespace {

// The text is a list with one entry per tier, holding the highest stage reached in it: "[8]" is
// stage 8 in the first tier, and "[]" is no progress at all.
HomeFixture HomeWithStages(const std::string& stages) {
  return HomeFixture(Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow(stages)}}));
}

// Returns void because gtest's ASSERT macros leave through a plain return. A failure therefore
// ends this helper and not the test that called it.
void OpenDungeons(HomeFixture& home) {
  home.OpenHome();
  PassFirstRunPanels(home.ui);
  ASSERT_TRUE(home.ui.Click(kDungeonsBtn));
  ASSERT_TRUE(home.ui.IsShown(kDungeonScreen));
}

// Looks its reward up in the current engine, so a fixture must exist before the call. The name is
// made from the stage, as in "L10", which lets a test tell from the popup's text which level it
// shows.
std::shared_ptr<SODungeonData> Level(int tier, int stage) {
  auto level = std::make_shared<SODungeonData>();
  level->dungeonName = "L" + std::to_string(stage);
  level->dungeonSprite = "boss";
  level->dungeonRewards = {engine::Engine::Current().assets().Find<SOPlayerReward>("gems_40")};
  level->unlockTierIndexReq = tier;
  level->unlockStageReq = stage;
  return level;
}

TEST(DungeonScreenTest, ATileIsLockedUntilItsFirstLevelIsReached) {
  struct Case {
    const char* stages;
    bool bossOpen, factoryOpen;
  } cases[] = {{"[]", false, false}, {"[4]", false, false}, {"[5]", true, false}, {"[8]", true, true}};
  for (const Case& c : cases) {
    HomeFixture home = HomeWithStages(c.stages);
    OpenDungeons(home);
    EXPECT_EQ(home.ui.IsShown(Tile(0, "Locked")), !c.bossOpen) << c.stages;
    EXPECT_EQ(home.ui.IsShown(Tile(1, "Locked")), !c.factoryOpen) << c.stages;
    if (!c.bossOpen) {
      // Tiers are counted from 0 in the data and from 1 in the text, so the first tier reads "Tier
      // 1".
      EXPECT_EQ(home.Text(Tile(0, "Locked/Req")), "Tier 1<br>Stage 5") << c.stages;
    }
    if (c.factoryOpen) {
      EXPECT_EQ(home.Text(Tile(1, "Keys")), "<sprite name=key1> 2/2");
      EXPECT_EQ(home.Text(Tile(1, "Title")), "Factory War");
    }
  }
}

TEST(DungeonScreenTest, TheTileWithoutKeysCannotBeEntered) {
  // Stage 40 opens both tiles, which leaves the keys as the only obstacle. The refill time is set
  // to now because an older or missing one could fill the empty slot again on opening.
  HomeFixture home(Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow("[40]")},
                         {"dungeon-keys-0", IntRow(0)}, {"daily-dungeon-key-check", DateRow(TestNow())}}));
  OpenDungeons(home);
  EXPECT_EQ(home.Text(Tile(0, "Keys")), "<sprite name=key0> 0/2");
  EXPECT_FALSE(home.ui.IsInteractable(Tile(0, "EnterBtn")));
  EXPECT_TRUE(home.ui.IsInteractable(Tile(1, "EnterBtn")));
}

TEST(DungeonScreenTest, ThePopupOfADungeonWithoutKeysCannotEnterIt) {
  HomeFixture home(Rows({{"total-runs", IntRow(4)}, {"highest-stage-reached", StagesRow("[40]")},
                         {"dungeon-keys-0", IntRow(0)}, {"daily-dungeon-key-check", DateRow(TestNow())}}));
  OpenDungeons(home);
  // Opened for the keyless tile all the same (its own button is off): the popup's button is off too.
  home.ui.Find(std::string(kDungeonScreen) + "/Tiles/Tile0")->GetComponent<UIDungeonContainer>()->OnEnterButtonClicked();
  ASSERT_TRUE(home.ui.IsShown(std::string(kInfoPanel) + "EnterBtn"));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Keys"), "<sprite name=key0> 0/2");
  EXPECT_FALSE(home.ui.IsInteractable(std::string(kInfoPanel) + "EnterBtn"));
  // Called directly, since a disabled button cannot be clicked; two parents up from Panel is
  // InfoPopup, which holds the component. The stored count must stay at 0 and not drop to -1.
  home.ui.Find(kInfoPanel)->Parent()->Parent()->GetComponent<UIDungeonInfoPopup>()->EnterDungeonClicked();
  EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), 0);
}

TEST(DungeonScreenTest, ThePopupOpensAtTheLastLevelOfTheUnbrokenRunOfReachedLevels) {
  HomeFixture home = HomeWithStages("[40]");
  OpenDungeons(home);
  // Levels 0, 1 and 3 reached, level 2 not.
  auto dungeon = std::make_shared<SODungeonDatabase>();
  dungeon->dungeonName = "Test";
  dungeon->dungeonSprite = "boss";
  dungeon->dungeonSceneID = kBossFightScene;
  // The order matters: stage 60 stands before stage 20. With stage 40 reached, the run passes 5
  // and 10 and stops at 60, so the popup opens at index 1, shown as "Level 2". Taking the highest
  // reached level instead would give index 3.
  dungeon->dungeonData = {Level(0, 5), Level(0, 10), Level(0, 60), Level(0, 20)};
  auto* tile = home.ui.Find(std::string(kDungeonScreen) + "/Tiles/Tile0")->GetComponent<UIDungeonContainer>();
  ASSERT_NE(tile, nullptr);
  // The tile is given the test dungeon before the click, because the popup shows the dungeon of
  // the tile that opened it.
  tile->SetContainer(dungeon, tile->dungeonManager.Get(), 0);
  ASSERT_TRUE(home.ui.Click(Tile(0, "EnterBtn")));
  ASSERT_TRUE(home.ui.IsShown(std::string(kInfoPanel) + "EnterBtn"));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 2");
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "LevelName"), "L10");
  // A next level exists but is not reached, so the button stays visible, switched off, with a lock
  // and the requirement beside it. On the last level all three are hidden instead.
  EXPECT_TRUE(home.ui.IsShown(std::string(kInfoPanel) + "NextBtn"));
  EXPECT_FALSE(home.ui.IsInteractable(std::string(kInfoPanel) + "NextBtn"));
  EXPECT_TRUE(home.ui.IsShown(std::string(kInfoPanel) + "NextLock"));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "StageReq"), "Tier 1<br>Stage 60");
  home.ui.Find(kInfoPanel)->Parent()->Parent()->GetComponent<UIDungeonInfoPopup>()->IncreaseTier();
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 2");
  ASSERT_TRUE(home.ui.Click(std::string(kInfoPanel) + "PrevBtn"));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 1");
  // From index 0 the next level is index 1, which is reached, so the step forward is open again
  // and the requirement text goes away.
  EXPECT_TRUE(home.ui.IsInteractable(std::string(kInfoPanel) + "NextBtn"));
  EXPECT_FALSE(home.ui.IsInteractable(std::string(kInfoPanel) + "PrevBtn")) << "drawn as unable to step back";
  EXPECT_FALSE(home.ui.IsShown(std::string(kInfoPanel) + "StageReq"));
  // The first level has no previous one: the step back does nothing.
  auto* popup = home.ui.Find(kInfoPanel)->Parent()->Parent()->GetComponent<UIDungeonInfoPopup>();
  popup->DecreaseTier();
  EXPECT_EQ(popup->currLevelIndex, 0);
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 1");
}

TEST(DungeonScreenTest, OnTheLastLevelTheNextStepIsHiddenAndDoesNothing) {
  // Stage 90 in two tiers reaches all the levels of the shipped boss dungeon, so the popup opens
  // at its last one, index 2.
  HomeFixture home = HomeWithStages("[90,90]");
  OpenDungeons(home);
  ASSERT_TRUE(home.ui.Click(Tile(0, "EnterBtn")));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 3");
  for (const char* part : {"NextBtn", "NextLock", "StageReq"})
    EXPECT_FALSE(home.ui.IsShown(std::string(kInfoPanel) + part)) << part;
  auto* popup = home.ui.Find(kInfoPanel)->Parent()->Parent()->GetComponent<UIDungeonInfoPopup>();
  popup->IncreaseTier();
  EXPECT_EQ(popup->currLevelIndex, 2);
  // A level index kept from a longer dungeon is brought back into this one's levels.
  popup->currLevelIndex = 7;
  ASSERT_TRUE(home.ui.Click(std::string(kInfoPanel) + "CloseBtn"));
  // Gives the popup 30 frames to close before the other tile is clicked.
  home.start.engine.StepFrames(30);
  ASSERT_TRUE(home.ui.Click(Tile(1, "EnterBtn")));
  EXPECT_EQ(popup->currLevelIndex, 2);
}

TEST(DungeonScreenTest, EnteringSpendsAKeyStoresTheLevelAndLoadsTheDungeonScene) {
  HomeFixture home = HomeWithStages("[40]");
  OpenDungeons(home);
  ASSERT_TRUE(home.ui.Click(Tile(1, "EnterBtn")));
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Level"), "Level 2");
  EXPECT_EQ(home.Text(std::string(kInfoPanel) + "Keys"), "<sprite name=key1> 2/2");
  ASSERT_TRUE(home.ui.Click(std::string(kInfoPanel) + "EnterBtn"));
  // Read before any further frame is stepped, so the key must have been spent and saved by the
  // click itself, not by the scene change. Only the slot of the entered dungeon goes down.
  EXPECT_EQ(home.Save().Load("dungeon-keys-1", -1), 1);
  EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), 2);
  // Holds the level's index counted from 0, so 1 stands for the "Level 2" shown above. The factory
  // scene picks its table row by this value.
  EXPECT_EQ(DungeonKeys()->dungeonTierSelected, 1);
  EXPECT_TRUE(home.start.StepUntilScene(kFactoryWarScene));
}

}  // namespace
