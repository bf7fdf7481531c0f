/*
 * Reads the challenge boss and each league's milestones from the data file and turns them into
 * linked assets. Every rule is checked before the first asset is added, so a file that fails
 * registers nothing.
 */
#include "modes/DamageChallengeData.h"

#include <string>

std::optional<BossChallengeData> SOBossDamageChallengeData::GetTierReached(double damageDealt) const {
  (void)damageDealt;
  return std::nullopt;
}

namespace {

// Shared by the boss and the milestones, so a milestone row also needs a valid bossDamage.
BossChallengeData ReadBoss(const engine::DataNode& node) {
  BossChallengeData entry;
  entry.bossHealth = node["bossHealth"].Double();
  // The negated comparison also rejects NaN, which a plain <= 0 test would let through.
  if (!(entry.bossHealth > 0.0)) node["bossHealth"].Fail("> 0");
  entry.bossDamage = node["bossDamage"].Float();
  if (!(entry.bossDamage >= 0.0f)) node["bossDamage"].Fail(">= 0");
  return entry;
}

}  // namespace

void LoadDamageChallengeData(engine::AssetRegistry& assets, const engine::DataFile& file) {
  const engine::DataNode root = file.Root();
  auto database = std::make_shared<SODamageChallengeDatabase>();
  database->id = SODamageChallengeDatabase::kAssetId;

  database->challengeBoss = std::make_shared<SOBossChallengeDatabase>();
  database->challengeBoss->id = std::string(SODamageChallengeDatabase::kAssetId) + "-boss";
  database->challengeBoss->allBossChallengeData.push_back(ReadBoss(root["challengeBoss"]));

  const engine::DataNode leagues = root["bossChallengeDatas"];
  const std::vector<engine::DataNode> items = leagues.Items();
  // The list is indexed by the league's value: one entry for each, in league order.
  if (items.size() != kChallengeLeagueCount)
    leagues.Fail("one entry per league (" + std::to_string(kChallengeLeagueCount) + "), found " + std::to_string(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::DataNode league = items[i]["league"];
    // The name must match the position: the entry at index 2 has to be "Gold".
    if (league.String() != kChallengeLeagueNames[i]) league.Fail("\"" + std::string(kChallengeLeagueNames[i]) + "\" (leagues in order)");
    auto data = std::make_shared<SOBossDamageChallengeData>();
    data->id = std::string(SODamageChallengeDatabase::kAssetId) + "-" + std::string(kChallengeLeagueNames[i]);
    // Restarts for each league. ReadBoss has already required more than 0, so the first milestone
    // passes; 500, 1000, 1000 fails at the third.
    double last = 0.0;
    for (const engine::DataNode& m : items[i]["bossChallengeDatas"].Items()) {
      BossChallengeData milestone = ReadBoss(m);
      // The rows read as a ladder: each milestone asks for more damage than the one before.
      if (milestone.bossHealth <= last) m["bossHealth"].Fail("> the milestone before it");
      last = milestone.bossHealth;
      data->bossChallengeDatas.push_back(milestone);
    }
    database->bossChallengeDatas.push_back(std::move(data));
  }

  // The database shares these same objects, so a league found by its id and one reached through
  // the database are identical.
  for (const auto& data : database->bossChallengeDatas) assets.Add(data);
  assets.Add(database->challengeBoss);
  assets.Add(database);
}
