/*
 * Reads the battle goals into assets and keeps each reward's claimed flag in the save store. The
 * loader registers the tier databases, and the list that holds them, once every row has been read.
 * Flags are stored under key stems that InitializeBattleGoalData hands out, so a reward needs its
 * stem before it is loaded or claimed.
 */
#include "home/SOBattleGoal.h"

#include "battle/SOStageData.h"
#include "engine/data/DataFile.h"
#include "engine/save/SaveStore.h"

// A key that was never saved reads as false, so a new reward starts unclaimed.
void BattleGoalData::Load(engine::SaveStore& store) { isClaimed = store.Load(ClaimedKey(), false); }

// Does not look at isClaimed: a second call would grant the reward again, so the caller has to
// check first, as the reward cell does with its state.
void BattleGoalData::ClaimReward(engine::SaveStore& store) {
  engine::SaveStore::Batch batch(store);
  if (playerReward) playerReward->GiveReward();
  isClaimed = true;
  store.Save(ClaimedKey(), true);
}

// The two suffixes keep the claims apart. The stem from KeyStem(0, 2) gives the keys
// "battlegoal-tier0-2-free-isClaimed" and "battlegoal-tier0-2-premium-isClaimed".
void SOBattleGoal::InitializeBattleGoalData(const std::string& id, engine::SaveStore& store) {
  freeReward->battleGoalID = id + "-free";
  freeReward->Load(store);
  premiumReward->battleGoalID = id + "-premium";
  premiumReward->Load(store);
}

namespace {

// Each call makes its own BattleGoalData, so goals naming the same reward share the prize but not
// the claimed flag.
std::shared_ptr<BattleGoalData> ReadReward(const engine::AssetRegistry& assets, const engine::DataNode& node) {
  auto data = std::make_shared<BattleGoalData>();
  data->playerReward = assets.Find<SOPlayerReward>(node.String());
  if (!data->playerReward) node.Fail("the id of a reward in rewards.json");
  return data;
}

}  // namespace

void LoadBattleGoalData(engine::AssetRegistry& assets, const std::string& dir) {
  const engine::DataFile file = engine::DataFile::Load(dir, kBattleGoalDataFile);
  auto tiers = std::make_shared<SOBattleGoalTiers>();
  tiers->id = SOBattleGoalTiers::kAssetId;
  const engine::DataNode list = file.Root()["battleGoalsByTier"];
  // Pages read their tier's highest stage by page index, so there are no more pages than tiers.
  const auto stages = assets.Find<SOStageData>(kMainStageTableID);
  if (stages && list.Size() > static_cast<size_t>(stages->TierCount()))
    list.Fail("at most " + std::to_string(stages->TierCount()) + " tiers (one per stage tier)");
  int t = 0;
  for (const engine::DataNode& tier : list.Items()) {
    auto database = std::make_shared<SOBattleGoalDatabase>();
    database->id = "battle-goals-tier" + std::to_string(t++);
    // Starting at 0 makes 1 the lowest stage the first goal may ask for.
    int last = 0;
    for (const engine::DataNode& g : tier["battleGoals"].Items()) {
      auto goal = std::make_shared<SOBattleGoal>();
      goal->stageReq = g["stageReq"].Int();
      // Rows are listed by stage; one stage twice would be two rows of the same goal.
      if (goal->stageReq <= last) g["stageReq"].Fail("a stage above the goal before (" + std::to_string(last) + ")");
      last = goal->stageReq;
      goal->freeReward = ReadReward(assets, g["freeReward"]);
      goal->premiumReward = ReadReward(assets, g["premiumReward"]);
      database->battleGoals.push_back(std::move(goal));
    }
    tiers->battleGoalsByTier.push_back(std::move(database));
  }
  for (const auto& database : tiers->battleGoalsByTier) assets.Add(database);
  assets.Add(tiers);
}
