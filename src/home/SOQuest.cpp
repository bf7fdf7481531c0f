/*
 * Works out quest goals and texts, draws a day's quests and reads the quest list. A goal is
 * computed from the loaded profile at each call and not stored, so the same quest can ask for more
 * once a higher tier is unlocked. The loader registers the quests and their database after the
 * whole list has been read and counted.
 */
#include "home/SOQuest.h"

#include <set>
#include <string_view>

#include "engine/data/DataFile.h"
#include "engine/platform/Random.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

int ProfileHighestTierIndex() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  return tracked ? tracked->highestTierIndexUnlocked : 0;
}

// With numReq 10, additionPerTier 5 and highest tier index 2, the goal is 10 + 5 x 2 = 20.
int SOQuest::GetFinalReq() const { return GetFinalReq(ProfileHighestTierIndex()); }

namespace {

// Every "(s)" is the plural ending of the word before it: gone when the number shown is 1.
std::string WithPluralEndings(std::string text, int shown) {
  static constexpr std::string_view kPlural = "(s)";
  const std::string ending = shown == 1 ? "" : "s";
  // The search goes on behind the inserted ending. When the ending is empty it goes on at the same
  // place, where the following text has moved up.
  for (size_t at = text.find(kPlural); at != std::string::npos; at = text.find(kPlural, at + ending.size()))
    text.replace(at, kPlural.size(), ending);
  return text;
}

}  // namespace

// "Win (VALUE) battle(s)" becomes "Win 3 battles" for 3 and "Win 1 battle" for 1.
std::string SOQuest::GetQuestDesc(int goal) const {
  static constexpr std::string_view kValue = "(VALUE)";
  const std::string value = std::to_string(goal);
  std::string out = questDesc;
  for (size_t at = out.find(kValue); at != std::string::npos; at = out.find(kValue, at + value.size()))
    out.replace(at, kValue.size(), value);
  return WithPluralEndings(std::move(out), goal);
}

// Draws without putting back: a drawn index leaves the pool, so no quest comes twice. Zero or a
// negative number gives an empty list.
std::vector<int> SOQuestDatabase::GetRandomDailyQuests(int numToGet) const {
  std::vector<int> pool;
  for (int i = 0; i < static_cast<int>(quests.size()); ++i) pool.push_back(i);
  std::vector<int> result;
  for (int n = 0; n < numToGet && !pool.empty(); ++n) {
    // The pool's size is passed as the upper bound, so this relies on RangeInt leaving that bound
    // out: with 3 indexes left, i must be 0 to 2.
    const int i = engine::Random::RangeInt(0, static_cast<int>(pool.size()));
    result.push_back(pool[static_cast<size_t>(i)]);
    pool.erase(pool.begin() + i);
  }
  return result;
}

void LoadQuestData(engine::Engine& engine, engine::AssetRegistry& assets, const std::string& dir) {
  const engine::DataFile file = engine::DataFile::Load(dir, kQuestDataFile);
  auto database = std::make_shared<SOQuestDatabase>();
  database->id = SOQuestDatabase::kAssetId;
  const engine::DataNode list = file.Root()["quests"];
  std::set<std::string> ids;
  for (const engine::DataNode& q : list.Items()) {
    auto quest = std::make_shared<SOQuest>();
    quest->id = q["id"].String();
    if (quest->id.empty() || !ids.insert(quest->id).second) q["id"].Fail("a non-empty id used by no other quest");
    quest->questDesc = q["questDesc"].String();
    if (quest->questDesc.empty()) q["questDesc"].Fail("a non-empty quest text");
    quest->numReq = q["numReq"].Int();
    if (quest->numReq < 1) q["numReq"].Fail(">= 1");
    // A quest may leave this out; its goal is then the same on every tier.
    quest->additionPerTier = q.Get("additionPerTier", 0);
    if (quest->additionPerTier < 0) q["additionPerTier"].Fail(">= 0");
    const std::string event = q["connectedGameEvent"].String();
    // Checked before Get, so that a misspelt event is reported at its own place in the data.
    if (!GameEvent::IsDeclared(engine, event)) q["connectedGameEvent"].Fail("the name of a declared event");
    quest->connectedGameEvent = GameEvent::Get(engine, event);
    database->quests.push_back(std::move(quest));
  }
  // A day's draw takes five distinct quests.
  if (static_cast<int>(database->quests.size()) < SOQuestDatabase::kDailyQuestCount)
    list.Fail("at least 5 quests");
  for (const auto& quest : database->quests) assets.Add(quest);
  assets.Add(database);
}
