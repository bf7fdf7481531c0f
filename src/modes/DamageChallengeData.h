#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "modes/DungeonData.h"

// The player's league in the damage challenge.
enum class ChallengeLeague { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, Champion = 5 };

inline constexpr int kChallengeLeagueCount = 6;
inline constexpr std::array<std::string_view, kChallengeLeagueCount> kChallengeLeagueNames{
    "Bronze", "Silver", "Gold", "Platinum", "Diamond", "Champion"};

// One league's milestones, one row each in the challenge window: a milestone's health is the damage
// it asks for.
class SOBossDamageChallengeData : public engine::Asset {
 public:
  std::vector<BossChallengeData> bossChallengeDatas;

  // The milestone a damage reaches. No scoring exists yet, so no damage reaches one and no period
  // ever records a result.
  std::optional<BossChallengeData> GetTierReached(double damageDealt) const;
};

// All leagues, indexed by the league's value, and the boss of the challenge scene (a table of one
// entry, so the boss's level lookup always lands on it).
class SODamageChallengeDatabase : public engine::Asset {
 public:
  static constexpr const char* kAssetId = "damage-challenge";
  std::vector<std::shared_ptr<SOBossDamageChallengeData>> bossChallengeDatas;
  std::shared_ptr<SOBossChallengeDatabase> challengeBoss;
};

inline constexpr const char* kDamageChallengeDataFile = "damage_challenge.json";

// Reads data/damage_challenge.json. Throws engine::DataError naming the field that breaks a rule.
void LoadDamageChallengeData(engine::AssetRegistry& assets, const engine::DataFile& file);
