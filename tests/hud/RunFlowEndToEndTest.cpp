/*
 * Plays one whole session through the interface, from the loading screen to home, through a run
 * until the tower falls, and back home with the rubies paid. Nearly every step is a click or a
 * wait on what is shown; the profile and the save are only read, to confirm what the screens say.
 * The amounts of the run are not fixed in advance: they are taken from the result saved at the
 * fall, and later figures are worked out from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "GameTestStart.h"
#include "battle/CharacterDefense.h"
#include "battle/GameplayManager.h"
#include "engine/text/Format.h"
#include "engine/ui/UIDriver.h"
#include "profile/FinishedRunRecord.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#ifdef STAGEFRONT_HAS_WINDOW
#include "engine/window/Offscreen.h"
#include "home/HomeTestKit.h"
#endif

namespace {

constexpr const char* kPanel = "GameOverCanvas/GameOver/Panel/";

std::string Panel(const char* name) { return std::string(kPanel) + name; }

// Where the screenshots go: $STAGEFRONT_SCREENSHOT_DIR, else the test temp folder.
std::string OutPath(const std::string& file) {
  const char* dir = std::getenv("STAGEFRONT_SCREENSHOT_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / file).string();
}

// Pictures of the current frame, when the window front end is built.
class Screenshots {
 public:
  explicit Screenshots(engine::Engine& engine) : engine_(engine) {}
  // The size check rejects a picture with next to no content, which compresses to a small file. A
  // failed ASSERT here leaves this method only, so the test that called it plays on. Without the
  // window front end nothing is drawn and the call has no effect.
  void Take(const std::string& file) {
#ifdef STAGEFRONT_HAS_WINDOW
    const std::string path = OutPath(file);
    ASSERT_TRUE(engine::window::RenderToPng(engine_, path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    std::printf("screenshot %s\n", path.c_str());
#else
    (void)file;
#endif
  }

 private:
  engine::Engine& engine_;
};

// A returning player, as a player would: the loading screen, home, start, the run until the tower
// falls, the game-over screen, the bonus once, home again with the rubies in the wallet.
TEST(RunFlowEndToEndTest, FromTheHomeStartButtonThroughTheTowersFallBackHomeWithTheRubies) {
  GameTestStart start({{"total-runs", {"int", "2"}}, {"player-rubies", {"int", "250"}}});
  engine::Engine& engine = start.engine;
  engine::ui::UIDriver ui(engine);
  Screenshots shots(engine);

  engine.LoadSceneNow("LoadScene");
  engine.StepFrames(2);
  ASSERT_TRUE(ui.IsShown("LoadCanvas/Bar"));
  // An exact percentage can be expected because each frame advances the game by the same fixed
  // step.
  EXPECT_EQ(ui.Text("LoadCanvas/Percent"), "22.5%");
  shots.Take("run_flow_loading.png");

  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/Sections/HomeScreen/StartBtn", 5)) << "a returning player lands at home";
  EXPECT_EQ(ui.Text("HomeCanvas/TopRow/Rubies/Amount"), "250");
  ui.WaitSeconds(0.5f);
  EXPECT_FALSE(ui.Click("HomeCanvas/Sections/HomeScreen/StartBtn")) << "the first-run panel lies over the hub";
  PassFirstRunPanels(ui);
  const engine::ui::UIResult started = ui.Click("HomeCanvas/Sections/HomeScreen/StartBtn");
  ASSERT_TRUE(started) << started.error;
  EXPECT_TRUE(PlayerManager::instance->isMidRun);
  ASSERT_TRUE(ui.WaitUntil([&] { return start.Scene() == "GameplayScene"; }, 5));
  EXPECT_FALSE(ui.IsShown("GameOverCanvas/GameOver"));

  // The run plays on its own until the tower falls.
  ASSERT_TRUE(ui.WaitUntil([] { return CharacterDefense::instance && CharacterDefense::instance->isDead; }, 3600))
      << "the tower stood for an hour of game time";
  const int stage = GameplayManager::instance->stageNum();
  // Has to be read in the 1.5 seconds between the fall and the screen, because the screen clears
  // the saved result once it has paid. The copy supplies the expected figures from here on.
  const std::optional<FinishedRunResult> result = LoadFinishedRun(engine.save());
  ASSERT_TRUE(result) << "the fall saved the run's result";
  EXPECT_EQ(result->stage, stage);
  EXPECT_FALSE(engine.save().Load("is-mid-run", true));
  EXPECT_FALSE(ui.IsShown("GameOverCanvas/GameOver")) << "the screen waits 1.5 s";

  ASSERT_TRUE(ui.WaitUntilShown("GameOverCanvas/GameOver", 3));
  ui.WaitSeconds(0.5f);
  const int rubies = result->rubies;
  EXPECT_EQ(ui.Text(Panel("TierText")), "Tier 1");
  EXPECT_EQ(ui.Text(Panel("StageText")), engine::Format("Stage {0}", stage));
  // The starting save holds no best stage, so this run's stage is the record as well.
  EXPECT_EQ(ui.Text(Panel("HighestText")), engine::Format("Stage {0}", stage)) << "a first record on this tier";
  EXPECT_EQ(ui.Text(Panel("RubiesText")), engine::Format("<sprite=2> {0}", rubies));
  EXPECT_EQ(PlayerManager::instance->playerCurrencyManager->rubies, 250 + rubies);
  shots.Take("run_flow_game_over.png");

  const engine::ui::UIResult bonus = ui.Click(Panel("BonusBtn"));
  ASSERT_TRUE(bonus) << bonus.error;
  EXPECT_FALSE(ui.IsShown(Panel("BonusBtn")));
  EXPECT_FALSE(ui.Click(Panel("BonusBtn"))) << "no second bonus";
  // The halving is a whole-number division, as in the game. With 15 rubies the bonus is 7, the
  // screen shows 22 and the wallet ends at 250 + 15 + 7 = 272.
  const int total = 250 + rubies + rubies / 2;
  EXPECT_EQ(ui.Text(Panel("RubiesText")), engine::Format("<sprite=2> {0}", rubies + rubies / 2));

  const engine::ui::UIResult home = ui.Click(Panel("HomeBtn"));
  ASSERT_TRUE(home) << home.error;
  ASSERT_TRUE(ui.WaitUntilShown("HomeCanvas/Sections/HomeScreen/StartBtn", 5));
  EXPECT_EQ(ui.Text("HomeCanvas/TopRow/Rubies/Amount"), std::to_string(total));
  EXPECT_EQ(ui.Text(std::string(kHomeStagePanel) + "HighestStage"), std::to_string(stage));
  EXPECT_FALSE(ui.IsShown("HomeCanvas/CardsTutorial")) << "no first-run panel from the third run on";
  // The wallet on screen and the saved row must agree on the total, so the bonus was saved too.
  // The run count goes from 2 to 3, once for the whole session, and no result is left for the next
  // start to pay again.
  EXPECT_EQ(engine.save().Load("player-rubies", 0), total);
  EXPECT_EQ(engine.save().Load("total-runs", 0), 3);
  EXPECT_FALSE(LoadFinishedRun(engine.save()));
}

}  // namespace
