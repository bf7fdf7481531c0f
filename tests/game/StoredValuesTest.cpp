// Stored values that read as their type but that no play can have left: a played save with one key
// changed, opened at home. Each falls back, warns once naming its key and keeps its row set aside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/CharacterStats.h"
#include "cards/PlayerCardsManager.h"
#include "engine/platform/Log.h"
#include "home/HomeFixture.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/PlayerResearchManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/SOResearchDatabase.h"
#include "skins/PlayerSkinManager.h"

namespace {

using Row = engine::SaveBackend::Row;
using Rows = GameTestStart::SaveRows;

const engine::DateTime kNow = engine::DateTime::FromCivil(2026, 5, 2, 18, 0, 0);  // GameTestStart's clock

// A healthy save that each case starts from. Its numbers come back in the expectations: 301 rubies
// and a best stage of 40 reappear when a bad payout or a bad finished stage is dropped, so
// changing them here means changing the table below.
Rows PlayedSave() {
  return {{"total-runs", {"int", "6"}},
          {"player-rubies", {"int", "301"}},
          {"player-gems", {"int", "90"}},
          {"highest-stage-reached", {"list<int>", "[40,0,0,0,0]"}},
          {"is-research-unlocked", {"bool", "true"}},
          {"is-skin-section-unlocked", {"bool", "true"}}};
}

template <class T>
Row Stored(const T& value) {
  return {engine::SaveCodec<T>::TypeName(), engine::SaveCodec<T>::Encode(value).dump()};
}

// Assigns only the positions that are named and leaves the others as a default Slots has them. The
// slot number is used directly as an index, so it must be one the Slots type has.
Row Slots(std::vector<std::pair<int, ResearchData>> records) {
  PlayerResearchManager::Slots slots;
  for (auto& [slot, record] : records) slots[static_cast<size_t>(slot)] = record;
  return Stored(slots);
}

const PlayerManager& Profile() { return *PlayerManager::instance; }
// Gives "-" for a slot with no busy record, so that two slots can be compared as one text: "-
// RES-DEF-TOWER-HEALTH" means slot 0 is idle and slot 1 is running.
std::string Busy(int slot) {
  const ResearchData* record = PlayerResearchManager::instance->BusyRecord(slot);
  return record ? record->researchID : "-";
}

struct Case {
  const char* key;
  Row row;
  std::function<std::string(HomeFixture&)> probe;
  std::string expected;
  Rows also = {};
};

TEST(StoredValuesTest, AbsurdStoredValuesFallBackWithOneWarningAndTheirRowSetAside) {
  const auto slots = [](HomeFixture&) { return std::to_string(PlayerCardsManager::OfProfile()->maxCardSlots); };
  const auto rubies = [](HomeFixture&) { return std::to_string(Profile().playerCurrencyManager->rubies); };
  const auto best = [](HomeFixture&) { return std::to_string(Profile().playerTrackedStats->GetHighestStageReached()); };
  // The inner lambda copies the pointer, since it runs after this call has returned; the callers
  // pass string literals, which live as long as the program.
  const auto popup = [](const char* field) {
    return [field](HomeFixture& home) { return home.Text(std::string(kMidRunPanel) + field); };
  };
  const auto upgrade = [](const char* id) {
    return [id](HomeFixture&) {
      return std::to_string(Profile().playerUpgradesManager->GetUpgradeData(id)->level);
    };
  };
  const auto research = [](const char* id) {
    return [id](HomeFixture&) { return std::to_string(SOResearchDatabase::Loaded()->GetResearchByID(id)->level); };
  };
  const auto skin = [](HomeFixture&) {
    const SkinInfo& info = Profile().playerSkinManager->equippedSkinInfo();
    return info.skinID + " " + std::to_string(info.tierNum);
  };
  // Reads both slots because two records can affect each other: with the same research in slots 0
  // and 1, the first stays and the second comes out as "-".
  const auto labSlots = [](HomeFixture&) { return Busy(0) + " " + Busy(1); };
  // Enters the market twice, so a warning repeated on each read of the bad row would show up in
  // the count. A failed click comes back as its own text, and the comparison with "opened" then
  // tells which step broke.
  const auto marketTwice = [](HomeFixture& home) {
    for (int visit = 0; visit < 2; ++visit) {
      if (!home.ui.Click("HomeCanvas/Sections/HomeScreen/MarketBtn")) return std::string("no market");
      home.start.engine.StepFrames(2);
      if (!home.ui.Click("HomeCanvas/MarketScreen/Content/BackBtn")) return std::string("no way back");
      home.start.engine.StepFrames(2);
    }
    return std::string("opened");
  };
  // The level cases need the weapon unlocked, because the probe looks it up with at(), which
  // throws when the id is absent.
  const Rows ultraUnlocked = {
      {"unlocked-ultra-weapons",
       {"map<string,UltraUpgradeData>", R"([["ULTRA001",[["upgradeID","ULTRA001"],["upgradeLevels",[1,1,1]]]]])"}}};
  // All three levels are read because the list falls back as a whole: a stored [0,2,1] gives 1 1
  // 1, so the 2 is dropped along with the 0.
  const auto ultraLevels = [](HomeFixture&) {
    const auto& levels = Profile().playerUpgradesManager->unlockedUltraData.at("ULTRA001")->upgradeLevels;
    return std::to_string(levels[0]) + " " + std::to_string(levels[1]) + " " + std::to_string(levels[2]);
  };
  // Makes home show the mid-run panel that the popup probes read. The cases that test
  // num-times-loaded itself replace the 2 given here.
  const Rows midRun = {{"is-mid-run", {"bool", "true"}}, {"num-times-loaded", {"int", "2"}}};
  const char* damage = "RES-OFF-MINION-DAMAGE";
  const char* health = "RES-DEF-TOWER-HEALTH";
  const engine::DateTime inFiveMinutes = kNow.AddSeconds(300);  // a first level takes 300 s

  // Each fallback belongs to its key and is not always 0: card slots and upgrades go back to 1,
  // cores to 5. For a payout the probe reads what it would have changed, so a finished run with
  // -1000 rubies leaves the wallet at 301 and a finished stage of 2147483647 leaves the best at
  // 40. Companion rows have to be valid, since a second warning fails the case.
  const Case cases[] = {
      // Equip slots: every slot is a tile on the cards screen.
      {"max-card-slots", {"int", "1000"}, slots, "1"},
      {"max-card-slots", {"int", "28"}, slots, "1"},
      {"max-card-slots", {"int", "0"}, slots, "1"},
      // The wallet and the payouts never hold a debt.
      {"player-rubies", {"int", "-1"}, rubies, "0"},
      {"player-gems", {"int", "-1"}, [](HomeFixture&) { return std::to_string(Profile().playerCurrencyManager->gems); }, "0"},
      {"player-cores", {"int", "-2147483648"},
       [](HomeFixture&) { return std::to_string(Profile().playerCurrencyManager->cores); }, "5"},
      {"finished-run-rubies", {"int", "-1000"}, rubies, "301", {{"finished-run-stage", {"int", "30"}}}},
      {"finished-run-rubies", {"int", "-2147483648"}, rubies, "301", {{"finished-run-stage", {"int", "30"}}}},
      {"mid-run-rubies", {"float", "-1e30"}, popup("Rubies"), "<sprite name=\"ruby\"> 0", midRun},
      {"mid-run-rubies", {"float", "1e30"}, popup("Rubies"), "<sprite name=\"ruby\"> 0", midRun},
      {"mid-run-coins", {"float", "-5"}, popup("Coins"), "<sprite name=\"coin\"> 0", midRun},
      // Stages past where any run goes.
      {"finished-run-stage", {"int", "2147483647"}, best, "40", {{"finished-run-rubies", {"int", "10"}}}},
      {"mid-run-stage-num", {"int", "2147483647"}, popup("Stage"), "1", midRun},
      {"highest-stage-reached", {"list<int>", "[2147483647,0,0,0,0]"}, best, "0"},
      {"highest-stage-reached", {"list<int>", "[40,-5,0,0,0]"},
       [](HomeFixture&) {
         // This list is mended entry by entry: 40 stays and -5 becomes 0.
         const auto& bests = Profile().playerTrackedStats->highestStageReached;
         return std::to_string(bests[0]) + " " + std::to_string(bests[1]);
       },
       "40 0"},
      // Counts: never below 0; unreadable, read by two screens, still one warning.
      {"num-times-loaded", {"int", "-2147483648"}, popup("Loads"), "10 loads remaining this run.", midRun},
      {"num-times-loaded", {"int", "\"2\""}, popup("Loads"), "10 loads remaining this run.", midRun},
      {"total-cards-purchased", {"int", "-4"},
       [](HomeFixture&) { return std::to_string(Profile().playerTrackedStats->totalCardsPurchased); }, "0"},
      {"Rubies-0", {"bool", "1"}, marketTwice, "opened"},
      // Levels past the ones a wallet could pay for.
      {"player-upgrade-UTIL003", {"int", "2147483647"}, upgrade("UTIL003"), "1"},
      {"player-upgrade-OFF001", {"int", "1000000"}, upgrade("OFF001"), "1"},
      {"player-upgrade-DEF001", {"int", "-3"}, upgrade("DEF001"), "1"},
      {"RES-DEF-RUBY-DISCOUNT-level", {"int", "2147483647"}, research("RES-DEF-RUBY-DISCOUNT"), "0"},
      {"RES-MAIN-GAME-SPEED-level", {"int", "-2147483648"}, research("RES-MAIN-GAME-SPEED"), "0"},
      {"ULTRA001-upgrade-levels", {"array<int,3>", "[1,2147483647,1]"}, ultraLevels, "1 1 1", ultraUnlocked},
      {"ULTRA001-upgrade-levels", {"array<int,3>", "[0,2,1]"}, ultraLevels, "1 1 1", ultraUnlocked},
      {"CARD003-card-data-level", {"int", "99"},
       [](HomeFixture&) { return std::to_string(PlayerCardsManager::OfProfile()->GetCardData("CARD003")->level); }, "0"},
      // The equipped skin: owned, and of the data.
      {"equipped-skin-info", Stored(SkinInfo("SKIN002", 0)), skin, "SKIN001 0"},
      {"equipped-skin-info", Stored(SkinInfo("SKIN999", 0)), skin, "SKIN001 0"},
      {"equipped-skin-info", Stored(SkinInfo("SKIN001", 99)), skin, "SKIN001 0"},
      {"equipped-skin-info", Stored(SkinInfo("SKIN001", -1)), skin, "SKIN001 0"},
      // Lab slots: a record ends no later than its research takes, and a research runs once.
      {"research-in-progress", Slots({{0, {kNow, kNow.AddDays(3000), damage}}, {1, {kNow, inFiveMinutes, health}}}),
       labSlots, "- RES-DEF-TOWER-HEALTH"},
      {"research-in-progress", Slots({{0, {kNow, kNow.AddDays(-2), damage}}}), labSlots, "- -"},
      {"research-in-progress", Slots({{0, {kNow.AddDays(2000), kNow.AddDays(2000), damage}}}), labSlots, "- -"},
      {"research-in-progress", Slots({{0, {kNow, inFiveMinutes, damage}}, {1, {kNow, inFiveMinutes, damage}}}),
       labSlots, "RES-OFF-MINION-DAMAGE -"},
  };
  for (const Case& c : cases) {
    const std::string at = std::string(c.key) + " " + c.row.value;
    SCOPED_TRACE(at);
    Rows rows = PlayedSave();
    for (const auto& [key, row] : c.also) rows[key] = row;
    // Written last, so the row under test wins over a played row or a companion with the same key.
    rows[c.key] = c.row;
    HomeFixture home(std::move(rows));
    home.OpenHome();
    // The probe has to run before the log is read, because it may open screens that read the bad
    // row again, as the market one does.
    EXPECT_EQ(c.probe(home), c.expected);

    std::vector<std::string> warnings;
    for (const engine::Log::Line& line : home.start.engine.log().Lines())
      if (line.level == engine::Log::Level::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings.size(), 1u) << (warnings.empty() ? "no warning" : warnings[0]);
    if (!warnings.empty()) {
      // The quotes belong to the match: a bare Rubies-0 could also be found inside a longer key.
      EXPECT_NE(warnings[0].find("'" + std::string(c.key) + "'"), std::string::npos) << warnings[0];
    }
    // The list of rows set aside is read from the memory backend; the cast to a reference throws
    // if the fixture ever runs on another kind.
    const auto& aside = dynamic_cast<engine::MemorySaveBackend&>(home.Save().Backend()).SetAsideRows();
    EXPECT_EQ(aside.size(), 1u);
    // An EXPECT does not stop the test, so this keeps aside[0] from being read on an empty list
    // and goes on with the next case.
    if (aside.empty()) continue;
    EXPECT_EQ(aside[0].key, c.key);
    EXPECT_EQ(aside[0].row.value, c.row.value);
  }
}

// Run levels come back only when the saved run is continued, in the battle scene.
TEST(StoredValuesTest, ARunLevelPastItsCoinPriceLimitIsNotRestoredWithTheRun) {
  // 3 is the control: it has to come back without a warning, while 1000000 and -1 drop to level 1
  // with one.
  for (const char* level : {"3", "1000000", "-1"}) {
    SCOPED_TRACE(level);
    Rows rows = PlayedSave();
    rows["is-mid-run"] = {"bool", "true"};
    rows["mid-run-stage-num"] = {"int", "4"};
    rows["mid-run-upgrade-levels"] = {"map<string,UpgradeGameplayData>",
                                      std::string(R"([["OFF001", {"level": )") + level + "}]]"};
    HomeFixture home(std::move(rows));
    home.OpenHome();
    // The levels are checked only after Continue, and both steps are ASSERTs because the next
    // lines dereference the battle scene's CharacterStats.
    ASSERT_TRUE(home.ui.Click(std::string(kMidRunPanel) + "LoadsBtns/ContinueBtn"));
    ASSERT_TRUE(home.start.StepUntilScene("GameplayScene"));
    const bool kept = std::string(level) == "3";
    EXPECT_EQ(CharacterStats::instance->GetUpgradeData("OFF001")->level, kept ? 3 : 1) << "else the base level";
    int warnings = 0;
    for (const engine::Log::Line& line : home.start.engine.log().Lines())
      if (line.level == engine::Log::Level::Warning) {
        ++warnings;
        EXPECT_NE(line.text.find("'mid-run-upgrade-levels'"), std::string::npos) << line.text;
      }
    EXPECT_EQ(warnings, kept ? 0 : 1);
  }
}

// The bounds themselves are values a player can have.
TEST(StoredValuesTest, TheHighestValuesAPlayerCanReachStillLoad) {
  // Taken from the manager's constant so the test follows the limit. The table above expects 28 to
  // be refused, so raising the constant that far breaks that case.
  const std::string mostSlots = std::to_string(PlayerCardsManager::kMostCardSlots);
  // The rows are built in a lambda called on the spot, as the fixture takes them in its
  // constructor.
  HomeFixture home([&] {
    Rows rows = PlayedSave();
    rows["max-card-slots"] = {"int", mostSlots};
    // The wallet has no upper limit below the int range: 2147483647 loads as it is.
    rows["player-rubies"] = {"int", "2147483647"};
    rows["equipped-skin-info"] = Stored(SkinInfo("SKIN001", 0));
    return rows;
  }());
  home.OpenHome();
  EXPECT_EQ(std::to_string(PlayerCardsManager::OfProfile()->maxCardSlots), mostSlots);
  EXPECT_EQ(Profile().playerCurrencyManager->rubies, 2147483647);
  for (const engine::Log::Line& line : home.start.engine.log().Lines())
    EXPECT_NE(line.level, engine::Log::Level::Warning) << line.text;
}

}  // namespace
