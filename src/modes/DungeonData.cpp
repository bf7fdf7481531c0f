/*
 * Reads the boss table, the factory war table and the dungeons from one data file and registers
 * them as assets. The two tables come first because each dungeon's level count is checked against
 * the table its scene uses. Registration waits until the last check has passed, so a broken file
 * adds nothing. The sprites and rewards that levels name must already be in the registry.
 */
#include "modes/DungeonData.h"

#include <algorithm>

#include "engine/render/SpriteSheet.h"
#include "profile/PlayerTrackedStats.h"
#include "rewards/SOPlayerReward.h"

bool SODungeonData::IsReached(const PlayerTrackedStats* tracked) const {
  // Without tracked stats the dungeon level counts as not reached.
  return tracked && tracked->HasReachedStage(unlockTierIndexReq, unlockStageReq);
}

namespace {

// `expected` is the wording of the failure, so callers describe the value they want.
std::string NonEmpty(const engine::DataNode& node, const char* expected) {
  std::string text = node.String();
  if (text.empty()) node.Fail(expected);
  return text;
}

int AtLeast(const engine::DataNode& node, int least) {
  const int value = node.Int();
  if (value < least) node.Fail(">= " + std::to_string(least) + ", found " + std::to_string(value));
  return value;
}

float Positive(const engine::DataNode& node) {
  const float value = node.Float();
  // Negated so that NaN fails as well as zero and negative values.
  if (!(value > 0.0f)) node.Fail("> 0");
  return value;
}

std::shared_ptr<SODungeonData> ReadLevel(engine::AssetRegistry& assets, const engine::DataNode& l, const std::string& id) {
  auto level = std::make_shared<SODungeonData>();
  level->id = id;
  level->dungeonName = NonEmpty(l["dungeonName"], "a non-empty level name");
  level->dungeonSprite = NonEmpty(l["dungeonSprite"], "a sprite id");
  engine::CheckSpriteId(assets, l["dungeonSprite"]);
  level->dungeonDesc = l["dungeonDesc"].String();
  const engine::DataNode rewards = l["dungeonRewards"];
  const std::vector<std::string> ids = rewards.StringList();
  for (size_t i = 0; i < ids.size(); ++i) {
    // Rewards are looked up by id and shared, not copied, so they have to be loaded before the
    // dungeons.
    auto reward = assets.Find<SOPlayerReward>(ids[i]);
    if (!reward) rewards[i].Fail("the id of a reward of rewards.json");
    // Keeps the file's order, which matters because the first reward is the one granted at
    // victory.
    level->dungeonRewards.push_back(std::move(reward));
  }
  if (level->dungeonRewards.empty()) rewards.Fail("at least one reward id (the first is granted at victory)");
  level->unlockTierIndexReq = AtLeast(l["unlockTierIndexReq"], 0);
  level->unlockStageReq = AtLeast(l["unlockStageReq"], 0);
  return level;
}

EnemyTypeListWrapper ReadSet(const engine::DataNode& node) {
  EnemyTypeListWrapper set;
  for (const engine::DataNode& entry : node.Items()) {
    EnemyTypeNum num;
    // The position of the name in this list is cast straight to EnemyType, so the order must match
    // the enum's values: "Speeder" becomes 2.
    num.enemyType = static_cast<EnemyType>(entry["enemyType"].Enum({"Normal", "Bruiser", "Speeder", "Boss"}));
    // Zero is accepted, so an entry may name a type without asking for any enemies.
    num.numLeft = AtLeast(entry["numLeft"], 0);
    set.enemyTypesToSpawn.push_back(num);
  }
  return set;
}

}  // namespace

void LoadDungeonData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();

  auto bosses = std::make_shared<SOBossChallengeDatabase>();
  bosses->id = SOBossChallengeDatabase::kAssetId;
  for (const engine::DataNode& b : root["bossChallenge"]["allBossChallengeData"].Items()) {
    BossChallengeData entry;
    entry.bossHealth = b["bossHealth"].Double();
    if (!(entry.bossHealth > 0.0)) b["bossHealth"].Fail("> 0");
    entry.bossDamage = b["bossDamage"].Float();
    if (entry.bossDamage < 0.0f) b["bossDamage"].Fail(">= 0");
    bosses->allBossChallengeData.push_back(entry);
  }

  auto factory = std::make_shared<SOFactoryWarDatabase>();
  factory->id = SOFactoryWarDatabase::kAssetId;
  const engine::DataNode war = root["factoryWar"];
  // Starting from 0 also rejects a negative first timer. Equal times pass: 5, 5, 12 is accepted,
  // while 5, 4 fails.
  float lastTime = 0.0f;
  for (const engine::DataNode& t : war["spawnTimers"].Items()) {
    SpawnTimer timer;
    timer.timeToSpawn = t["timeToSpawn"].Float();
    // The sets go out one after another, so the timers must not run backwards.
    if (timer.timeToSpawn < lastTime) t["timeToSpawn"].Fail(">= the timer before it");
    lastTime = timer.timeToSpawn;
    factory->spawnTimers.push_back(timer);
  }
  // Read after the timers, because each level's sets are counted against them.
  const std::vector<engine::DataNode> levels = war["allFactoryWarData"].Items();
  for (size_t i = 0; i < levels.size(); ++i) {
    const engine::DataNode& l = levels[i];
    auto level = std::make_shared<SOFactoryWarData>();
    // Made from the position in the file, so reordering the levels gives them different ids.
    level->id = "factory-war-" + std::to_string(i);
    const engine::DataNode sets = l["enemySpawnsList"];
    for (const engine::DataNode& s : sets.Items()) level->enemySpawnsList.push_back(ReadSet(s));
    // Extra sets are accepted, missing ones are not: with three timers, two sets fail and four
    // pass. Every timer index therefore has a set in every level.
    if (level->enemySpawnsList.size() < factory->spawnTimers.size())
      sets.Fail("a set for each of the " + std::to_string(factory->spawnTimers.size()) + " spawn timers");
    level->baseSpawnRate = Positive(l["baseSpawnRate"]);
    level->baseMinionDmg = l["baseMinionDmg"].Float();
    level->baseMinionHealth = Positive(l["baseMinionHealth"]);
    level->startingTowerHealth = Positive(l["startingTowerHealth"]);
    factory->allFactoryWarData.push_back(std::move(level));
  }

  auto list = std::make_shared<SODungeonList>();
  list->id = SODungeonList::kAssetId;
  // Gathers the levels of all dungeons so that they can be registered together at the end.
  std::vector<std::shared_ptr<SODungeonData>> allLevels;
  const engine::DataNode dungeons = root["allDungeons"];
  for (const engine::DataNode& d : dungeons.Items()) {
    auto dungeon = std::make_shared<SODungeonDatabase>();
    dungeon->id = NonEmpty(d["id"], "a non-empty dungeon id");
    // Level ids and their saved progress are made from the dungeon id, so it stands once.
    for (const auto& earlier : list->allDungeons)
      if (earlier->id == dungeon->id) d["id"].Fail("an id not used by another dungeon");
    dungeon->dungeonName = NonEmpty(d["dungeonName"], "a non-empty dungeon name");
    dungeon->dungeonSprite = NonEmpty(d["dungeonSprite"], "a sprite id");
    engine::CheckSpriteId(assets, d["dungeonSprite"]);
    const engine::DataNode scene = d["dungeonSceneID"];
    dungeon->dungeonSceneID = scene.String();
    // Picks the table for this dungeon. The next check rejects other scene names, so past it a
    // false value means the factory war.
    const bool boss = dungeon->dungeonSceneID == kBossFightScene;
    if (!boss && dungeon->dungeonSceneID != kFactoryWarScene)
      scene.Fail(std::string("\"") + kBossFightScene + "\" or \"" + kFactoryWarScene + "\"");
    const engine::DataNode levelNodes = d["dungeonData"];
    const std::vector<engine::DataNode> items = levelNodes.Items();
    // Level ids count from 0: the dungeon id "x" with two levels gives "x-0" and "x-1".
    for (size_t i = 0; i < items.size(); ++i)
      dungeon->dungeonData.push_back(ReadLevel(assets, items[i], dungeon->id + "-" + std::to_string(i)));
    if (dungeon->dungeonData.empty()) levelNodes.Fail("at least one level");
    // Each level index of the dungeon picks its entry of the scene's table.
    const size_t table = boss ? bosses->allBossChallengeData.size() : factory->allFactoryWarData.size();
    // Guarantees an entry for each level index. With ten entries, twelve levels fail, while eight
    // pass and leave two entries unused by this dungeon.
    if (table < dungeon->dungeonData.size())
      levelNodes.Fail(std::string("no more levels than ") + (boss ? "/bossChallenge/allBossChallengeData" : "/factoryWar/allFactoryWarData") +
                      " has entries (" + std::to_string(table) + ")");
    // Has to come before the move below, which leaves `dungeon` null. The levels are shared, so
    // both lists refer to the same objects.
    allLevels.insert(allLevels.end(), dungeon->dungeonData.begin(), dungeon->dungeonData.end());
    list->allDungeons.push_back(std::move(dungeon));
  }
  // Counted after the loop, so an error inside any dungeon is reported before this one.
  if (list->allDungeons.size() > 3) dungeons.Fail("at most 3 dungeons (the key store has three slots)");

  // From here on nothing is validated; the steps below just hand the finished objects to the
  // registry.
  for (const auto& level : allLevels) assets.Add(level);
  for (const auto& dungeon : list->allDungeons) assets.Add(dungeon);
  for (const auto& level : factory->allFactoryWarData) assets.Add(level);
  assets.Add(list);
  assets.Add(bosses);
  assets.Add(factory);
}
