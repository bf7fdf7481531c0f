/*
 * Drives the settings panel and the debug window of the home scene with simulated clicks and typed
 * text, then compares what the player sees with the save, the mixer and the live profile. A
 * HomeFixture is started from save rows: Returning builds a player with finished runs, and
 * OpenSettings brings that player to the open panel. ToggleAt and MixerLevel read the results
 * back. The sound and profile objects are reached through global instances, so the tests read them
 * only after the home scene has opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SoundsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/services/FakeServices.h"
#include "home/HomeFixture.h"
#include "home/UICheatMenuManager.h"
#include "home/UIMainSettingsManager.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

using Row = engine::SaveBackend::Row;

constexpr const char* kGear = "HomeCanvas/TopRow/SettingsBtn";
constexpr const char* kPanel = "HomeCanvas/SettingsScreen/Panel";
constexpr const char* kBox = "HomeCanvas/SettingsScreen/Panel/Box/";
constexpr const char* kCheat = "HomeCanvas/SettingsScreen/CheatMenu/Panel";
constexpr const char* kCheatBox = "HomeCanvas/SettingsScreen/CheatMenu/Panel/Box/";

// A save row is a type tag plus the value as text, so Bool(false) gives {"bool", "false"} and
// Int(40) gives {"int", "40"}. Lists are written out by hand in the tests in the same form.
Row Bool(bool v) { return {"bool", v ? "true" : "false"}; }
Row Int(int v) { return {"int", std::to_string(v)}; }

std::string Box(const char* child) { return std::string(kBox) + child; }
std::string CheatBox(const char* child) { return std::string(kCheatBox) + child; }

// Gives null both when nothing lies at the path and when the object there has no Toggle. A caller
// that dereferences the result at once relies on the path being right.
engine::ui::Toggle* ToggleAt(HomeFixture& home, const std::string& path) {
  engine::GameObject* object = home.ui.Find(path);
  return object ? object->GetComponent<engine::ui::Toggle>() : nullptr;
}

// Falls back to 0 when there is no sound manager or no mixer, so a test that reads too early fails
// on a number instead of crashing.
float MixerLevel(const char* parameter) {
  SoundsManager* sounds = SoundsManager::instance.Get();
  if (!sounds || !sounds->mixer) return 0.0f;
  return sounds->mixer->GetFloatOr(parameter, 0.0f);
}

// The extra rows are written after the base row, so an extra "total-runs" would replace the 5.
// Without extras the save holds that one row and everything else takes its default.
HomeFixture Returning(GameTestStart::SaveRows extra = {}) {
  GameTestStart::SaveRows rows = Rows({{"total-runs", Int(5)}});
  for (auto& [k, v] : extra) rows[k] = v;
  return HomeFixture(std::move(rows));
}

// The first-run panels are passed before the gear is tapped, since a panel lying over a button
// makes the click on it fail. An ASSERT in this helper returns from the helper only: the calling
// test goes on, with the failure recorded.
void OpenSettings(HomeFixture& home) {
  home.OpenHome();
  PassFirstRunPanels(home.ui);
  ASSERT_TRUE(home.ui.Click(kGear)) << "gear";
  ASSERT_TRUE(home.ui.IsShown(kPanel));
}

TEST(SettingsTest, TheSwitchesReplayTheirSavedStatesIntoTheSoundPlayerAndSaveThem) {
  struct Case {
    const char* name;
    GameTestStart::SaveRows rows;
    bool music, sound;
  } cases[] = {
      {"first start", {}, true, true},
      {"music muted", Rows({{kBGMUnmutedKey, Bool(false)}}), false, true},
      {"both muted", Rows({{kBGMUnmutedKey, Bool(false)}, {kSFXUnmutedKey, Bool(false)}}), false, false},
  };
  for (Case& c : cases) {
    HomeFixture home = Returning(c.rows);
    // The settings panel is not opened here. The switches and the mixer must take their saved
    // states when the home scene starts, or a muted player would hear sound until visiting the
    // settings.
    home.OpenHome();
    // The default passed to Load is the opposite of the expected state, so a missing row fails. On
    // a first start Load(key, false) can give true only if opening home wrote the row.
    EXPECT_EQ(home.Save().Load(kBGMUnmutedKey, !c.music), c.music) << c.name;
    EXPECT_EQ(home.Save().Load(kSFXUnmutedKey, !c.sound), c.sound) << c.name;
    ASSERT_TRUE(ToggleAt(home, Box("BGMToggle"))) << c.name;
    EXPECT_EQ(ToggleAt(home, Box("BGMToggle"))->IsOn(), c.music) << c.name;
    EXPECT_EQ(ToggleAt(home, Box("SFXToggle"))->IsOn(), c.sound) << c.name;
    EXPECT_EQ(MixerLevel(SoundsManager::kBGMVolume), c.music ? SoundsManager::kAudibleDb : SoundsManager::kSilentDb) << c.name;
    EXPECT_EQ(MixerLevel(SoundsManager::kSFXVolume), c.sound ? SoundsManager::kAudibleDb : SoundsManager::kSilentDb) << c.name;
  }
}

TEST(SettingsTest, AMutedSwitchSticksAcrossAReturnToHome) {
  HomeFixture home = Returning();
  OpenSettings(home);
  ASSERT_TRUE(home.ui.Click(Box("SFXToggle")));
  // The default is true, so the false has to come from a row that the click itself saved.
  EXPECT_FALSE(home.Save().Load(kSFXUnmutedKey, true));
  EXPECT_EQ(MixerLevel(SoundsManager::kSFXVolume), SoundsManager::kSilentDb);
  ASSERT_TRUE(home.ui.Click(Box("BackBtn")));
  EXPECT_FALSE(home.ui.IsShown(kPanel));

  // Loading the scene again replaces its objects, which is why the toggles are looked up anew
  // below. The muted state has to come back on the new switch, while the music switch, which was
  // not touched, stays on.
  home.start.engine.LoadSceneNow("HomeScene");
  home.start.engine.StepFrames(2);
  EXPECT_FALSE(ToggleAt(home, Box("SFXToggle"))->IsOn());
  EXPECT_TRUE(ToggleAt(home, Box("BGMToggle"))->IsOn());
  EXPECT_EQ(MixerLevel(SoundsManager::kSFXVolume), SoundsManager::kSilentDb);
}

TEST(SettingsTest, TwentyQuickTitleTapsOpenTheDebugWindowAndFewerOrSlowerOnesDoNot) {
  struct Case {
    const char* name;
    int taps;
    int pauseAfter;  // a second's pause after this many taps; 0: none
    bool opens;
  } cases[] = {
      {"19 quick taps", 19, 0, false},
      {"20 quick taps", 20, 0, true},
      {"a pause after the 10th", 20, 10, false},
      {"a pause, then 20 more", 30, 10, true},
  };
  for (const Case& c : cases) {
    HomeFixture home = Returning();
    OpenSettings(home);
    // The count starts at 1, so a pauseAfter of 0 matches no tap. At 60 frames a second 61 frames
    // last just over a second, which drops the taps before them. With 20 taps and a pause after
    // the 10th only 10 count at the end; with 30 taps the last 20 count and the window opens.
    for (int i = 1; i <= c.taps; ++i) {
      ASSERT_TRUE(home.ui.Click(Box("Title"))) << c.name;
      home.ui.WaitFrames(i == c.pauseAfter ? 61 : 2);
    }
    EXPECT_EQ(home.ui.IsShown(kCheat), c.opens) << c.name;
  }
}

TEST(SettingsTest, TheDebugWindowOpensFilledAndAppliesOnlyWholeNumbers) {
  HomeFixture home = Returning(Rows({{"player-rubies", Int(40)},
                                     {"player-gems", Int(12)},
                                     {"player-cores", Int(3)},
                                     {"highest-stage-reached", {"list<int>", "[80,20,0,0,0]"}}}));
  OpenSettings(home);
  // The results of these clicks are not checked: a missed tap shows up in the assertion below that
  // the window is open.
  for (int i = 0; i < UIMainSettingsManager::kTitleTapsForCheats; ++i) home.ui.Click(Box("Title"));
  home.ui.WaitFrames(1);
  ASSERT_TRUE(home.ui.IsShown(kCheat));
  EXPECT_EQ(home.Text(CheatBox("RubiesInput")), "40");
  EXPECT_EQ(home.Text(CheatBox("GemsInput")), "12");
  EXPECT_EQ(home.Text(CheatBox("CoresInput")), "3");
  // The tier in this window is a zero-based index, unlike the "Tier 1" texts elsewhere. Index 1 is
  // the second entry of [80,20,0,0,0], hence the stage 20.
  EXPECT_EQ(home.Text(CheatBox("TierInput")), "1");
  EXPECT_EQ(home.Text(CheatBox("StageInput")), "20");
  home.ui.WaitFrames(70);  // past the second after the last tap the inputs are left alone

  PlayerManager* profile = PlayerManager::instance.Get();
  ASSERT_TRUE(profile);
  PlayerCurrencyManager& wallet = *profile->playerCurrencyManager.Get();
  PlayerTrackedStats& tracked = *profile->playerTrackedStats.Get();
  // The five inputs cover different paths through one confirm: spaces around a number are dropped,
  // an empty text changes nothing, and a negative amount is accepted as it is.
  ASSERT_TRUE(home.ui.SetInput(CheatBox("RubiesInput"), " 5000 "));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("GemsInput"), ""));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("CoresInput"), "-7"));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("TierInput"), "1"));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("StageInput"), "75"));
  // A click flips the toggle. This one, with the confirm after it, switches the cheat on; the
  // second click further down switches it off again.
  ASSERT_TRUE(home.ui.Click(CheatBox("TimescaleToggle")));
  ASSERT_TRUE(home.ui.Click(CheatBox("ConfirmBtn")));

  EXPECT_EQ(wallet.rubies, 5000);
  EXPECT_EQ(wallet.gems, 12) << "an empty input leaves its amount";
  EXPECT_EQ(wallet.cores, -7);
  EXPECT_TRUE(profile->hasTimescaleCheat);
  EXPECT_EQ(tracked.highestStageReached[1], 75);
  // Only index 1 changes, from 20 to 75. The 80 of the first tier shows that the stage went to the
  // typed tier and not to the start of the list.
  EXPECT_EQ(home.Save().Load("highest-stage-reached", std::vector<int>{}), (std::vector<int>{80, 75, 0, 0, 0}));
  // Every amount set is saved and shown at once, like the stage.
  EXPECT_EQ(home.Save().Load("player-rubies", 0), 5000);
  EXPECT_EQ(home.Save().Load("player-gems", 0), 12);
  EXPECT_EQ(home.Save().Load("player-cores", 0), -7);
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Rubies/Amount"), "5000");
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Gems/Amount"), "12");
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Cores/Amount"), "-7");
  EXPECT_TRUE(home.ui.IsShown(kCheat)) << "the window stays open";

  // A tier outside the list is ignored with its stage; words leave their amounts.
  ASSERT_TRUE(home.ui.SetInput(CheatBox("RubiesInput"), "lots"));
  // The list has five entries, so index 9 has none. The stage 500 is a valid number by itself and
  // would show up in the list if it were written to another tier instead.
  ASSERT_TRUE(home.ui.SetInput(CheatBox("TierInput"), "9"));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("StageInput"), "500"));
  ASSERT_TRUE(home.ui.Click(CheatBox("TimescaleToggle")));
  ASSERT_TRUE(home.ui.Click(CheatBox("ConfirmBtn")));
  EXPECT_EQ(wallet.rubies, 5000);
  // Refused inputs do not hold up the rest of the same confirm: the toggle is still applied.
  EXPECT_FALSE(profile->hasTimescaleCheat);
  EXPECT_EQ(home.Save().Load("highest-stage-reached", std::vector<int>{}), (std::vector<int>{80, 75, 0, 0, 0}));

  ASSERT_TRUE(home.ui.SetInput(CheatBox("RubiesInput"), ""));
  ASSERT_TRUE(home.ui.SetInput(CheatBox("GemsInput"), "900"));
  ASSERT_TRUE(home.ui.Click(CheatBox("ConfirmBtn")));
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Gems/Amount"), "900");
  EXPECT_EQ(home.Text("HomeCanvas/TopRow/Rubies/Amount"), "5000");

  ASSERT_TRUE(home.ui.Click(CheatBox("CloseBtn")));
  EXPECT_FALSE(home.ui.IsShown(kCheat));
}

// What the debug window set is there after a restart: rubies and cores as well as gems and the stage.
TEST(SettingsTest, TheDebugWindowsAmountsOutliveARestart) {
  // Declared outside the block so that it outlives the first game. The block ends that game before
  // the second one starts, because both are reached through the same global instances.
  GameTestStart::SaveRows saved;
  {
    HomeFixture home = Returning(Rows({{"player-rubies", Int(40)}, {"player-gems", Int(12)}, {"player-cores", Int(3)}}));
    OpenSettings(home);
    for (int i = 0; i < UIMainSettingsManager::kTitleTapsForCheats; ++i) home.ui.Click(Box("Title"));
    home.ui.WaitFrames(70);
    ASSERT_TRUE(home.ui.IsShown(kCheat));
    ASSERT_TRUE(home.ui.SetInput(CheatBox("RubiesInput"), "5000"));
    ASSERT_TRUE(home.ui.SetInput(CheatBox("GemsInput"), "600"));
    ASSERT_TRUE(home.ui.SetInput(CheatBox("CoresInput"), "70"));
    ASSERT_TRUE(home.ui.Click(CheatBox("ConfirmBtn")));
    // The rows are copied while the fixture still owns its backend. The cast to a reference throws
    // if the store holds some other kind of backend.
    saved = dynamic_cast<engine::MemorySaveBackend&>(home.Save().Backend()).Rows();
  }
  // Built from the saved rows alone and not through Returning, so the amounts read below can only
  // come from what the first session stored.
  HomeFixture again(saved);
  again.OpenHome();
  const PlayerCurrencyManager& wallet = *PlayerManager::instance->playerCurrencyManager.Get();
  EXPECT_EQ(wallet.rubies, 5000);
  EXPECT_EQ(wallet.gems, 600);
  EXPECT_EQ(wallet.cores, 70);
  EXPECT_EQ(again.Text("HomeCanvas/TopRow/Rubies/Amount"), "5000");
}

// The empty optional stands for "not a number" and stays distinct from a parsed 0. The limits are
// those of int32_t: 2147483647 passes and 2147483648, one more, does not, while -2147483648 passes
// although its digits without the sign would not fit. The value of twenty nines exceeds 64 bits
// too, so reading into a wider integer is not enough to catch it.
TEST(SettingsTest, WholeNumbersReadWithASignAndSpacesAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"5000", 5000},  {" 12 ", 12},     {"+3", 3},         {"-40", -40},     {"0", 0},
      {"", {}},        {"  ", {}},       {"-", {}},         {"1.5", {}},      {"12a", {}},
      {"1 2", {}},     {"--1", {}},      {"2147483647", 2147483647}, {"2147483648", {}},
      {"-2147483648", INT32_MIN},        {"99999999999999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(UICheatMenuManager::ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsTest, TheDeviceIdIsShownShortAndNeverLogged) {
  struct Case {
    std::string id;
    std::string shown;
  } cases[] = {{"a1b2c3d4e5f6a7b8c9d0", "PID: a1b2c3d4e5"}, {"short-id", "PID: short-id"}};
  for (const Case& c : cases) {
    HomeFixture home = Returning();
    engine::FakeServices fakes = engine::MakeFakeServices();
    fakes.device->uniqueIdentifier = c.id;
    fakes.device->applicationVersion = "2.3.4";
    // The fake services go in before the home scene opens, so the texts of the panel are filled
    // from this device and not from the default one.
    home.start.engine.services() = fakes.services;
    OpenSettings(home);
    EXPECT_EQ(home.Text(Box("PlayerID")), c.shown);
    EXPECT_EQ(home.Text(Box("Version")), "v2.3.4");
    // Everything the settings and the debug window do, then every log line of the session.
    home.ui.Click(Box("BGMToggle"));
    for (int i = 0; i < UIMainSettingsManager::kTitleTapsForCheats; ++i) home.ui.Click(Box("Title"));
    home.ui.WaitFrames(2);
    home.ui.Click(CheatBox("ConfirmBtn"));
    home.ui.Click(CheatBox("CloseBtn"));
    home.ui.Click(Box("BackBtn"));
    // Searching for the shown part finds the full id as well as the shortened one, since both
    // begin with it. For "short-id", which is below the limit, substr stops at the end and gives
    // the whole id.
    const std::string prefix = c.id.substr(0, UIMainSettingsManager::kShownIdLength);
    for (const engine::Log::Line& line : home.start.engine.log().Lines())
      EXPECT_EQ(line.text.find(prefix), std::string::npos) << line.text;
  }
}

}  // namespace
