/*
 * Turns the wheel and market files into typed assets, checking each value as it is read and naming
 * the offending node when one is out of range. Both loaders look rewards up in the registry by id,
 * so the rewards must already be there. Each asset is added to the registry only after its whole
 * file has been read.
 */
#include "rewards/WheelData.h"

#include <set>

namespace {

std::shared_ptr<SOPlayerReward> RewardOf(const engine::AssetRegistry& assets, const engine::DataNode& node) {
  auto reward = assets.Find<SOPlayerReward>(node.String());
  if (!reward) node.Fail("the id of a reward in rewards.json");
  return reward;
}

// The result is cast straight to WheelRank, so these names must keep the order of its enumerators.
WheelRank RankOf(const engine::DataNode& node) {
  return static_cast<WheelRank>(node.Enum({"Common", "Uncommon", "Rare", "Epic"}));
}

}  // namespace

void LoadWheelData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto wheel = std::make_shared<ChanceWheelData>();
  wheel->id = ChanceWheelData::kId;
  // A missing duration falls back to 3; a duration of zero is reported, while zero extraSpins
  // below is accepted.
  wheel->spinDuration = root.Get("spinDuration", 3.0f);
  if (wheel->spinDuration <= 0) root["spinDuration"].Fail("> 0");
  wheel->extraSpins = root.Get("extraSpins", 5.0f);
  if (wheel->extraSpins < 0) root["extraSpins"].Fail(">= 0");
  for (const engine::DataNode& s : root["wheelSlots"].Items())
    wheel->wheelSlots.push_back({.reward = RewardOf(assets, s["reward"]), .rank = RankOf(s["rank"])});
  if (wheel->wheelSlots.empty()) root["wheelSlots"].Fail("at least one slot");
  // A repeated rank would count its weight twice in the total; a designer means one weight a rank.
  std::set<WheelRank> ranks;
  for (const engine::DataNode& w : root["rarityWeights"].Items()) {
    const RarityWeight weight{.rank = RankOf(w["rank"]), .weight = w["weight"].Float()};
    if (weight.weight < 0) w["weight"].Fail(">= 0");
    // insert yields false in second when the rank is already in the set, so a second "Rare" entry
    // is caught here. A weight of 0 passes the check above.
    if (!ranks.insert(weight.rank).second) w["rank"].Fail("a rank not weighted before");
    wheel->rarityWeights.push_back(weight);
  }
  assets.Add(wheel);
}

void LoadMarketData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto market = std::make_shared<MarketData>();
  market->id = MarketData::kId;
  std::set<std::string> labels;
  for (const engine::DataNode& s : root["allMarketSets"].Items()) {
    MarketData::Set set;
    set.marketLabelString = s["marketLabelString"].String();
    // The label is the stem of its items' save keys: two sets of one label would share them.
    if (set.marketLabelString.empty()) s["marketLabelString"].Fail("a non-empty label");
    if (!labels.insert(set.marketLabelString).second) s["marketLabelString"].Fail("a label not used by another set");
    for (const engine::DataNode& i : s["items"].Items()) {
      MarketData::Item item;
      item.gemCost = i["gemCost"].Int();
      // A free item is sold once for nothing: every item has a price.
      if (item.gemCost < 1) i["gemCost"].Fail(">= 1");
      for (const engine::DataNode& r : i["rewards"].Items()) item.rewards.push_back(RewardOf(assets, r));
      if (item.rewards.empty()) i["rewards"].Fail("at least one reward");
      // The set is moved from here, and a new one is declared at the top of each pass, so no
      // rewards carry over between items.
      set.items.push_back(std::move(item));
    }
    market->allMarketSets.push_back(std::move(set));
  }
  assets.Add(market);
}
