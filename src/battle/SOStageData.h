#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyData.h"
#include "battle/EnemyTypeListWrapper.h"
#include "battle/FinalEnemyStats.h"
#include "engine/data/AssetRegistry.h"

namespace engine {
class DataFile;
}

// The stage table: blocks of consecutive stages with their enemy stats and bags, plus one enemy
// strength factor per difficulty tier. Loaded from data/stages.json; shared for the whole run.
class SOStageData : public engine::Asset {
 public:
  std::string stageID;
  std::vector<EnemyData> allEnemyData;           // ascending maxStage, never empty once loaded
  std::vector<float> tierDifficultyMultipliers;  // its length is the number of tiers

  int TierCount() const { return static_cast<int>(tierDifficultyMultipliers.size()); }

  // The first block whose maxStage is at least `stage`, or -1 when no block reaches it.
  int GetBlockIndex(int stage) const;
  // As GetBlockIndex, but past the table the last block (the block a run reaching that far had last).
  int GetBlockIndexOrLast(int stage) const;
  // Where block `blockIndex` starts: the maxStage of the block before it, 0 for the first.
  int GetBlockStart(int blockIndex) const;

  // Enemy stats of `stage` with the two skip counts and the selected tier's factor. Every block
  // passed adds its full part, and the skip counts lower every block's exponent. Past the table the
  // last block goes on: its part keeps growing and its range and move speed apply. Hit points and
  // damage stay finite.
  FinalEnemyStats GetEnemyStats(int stage, int hpLevelsToSkip, int dmgLevelsToSkip, float tierMultiplier) const;

  // Appends the bag contents of `stage` to `bag`, taking them from block `blockIndex` (the block the
  // stage manager holds for this stage). A stage at the block's end adds its final-stage bag only.
  void AppendStageSpawns(int stage, int blockIndex, EnemyTypeListWrapper& bag) const;
  void AppendStageSpawns(int stage, EnemyTypeListWrapper& bag) const {
    AppendStageSpawns(stage, GetBlockIndexOrLast(stage), bag);
  }
};

// The main run's table in data/stages.json.
inline constexpr const char* kMainStageTableID = "MainStages";

// The furthest stage a stored stage (a best, a finished or a resumed run) may name: ten times the
// main table's last stage. Past the table the last block's enemies go on growing, so play flattens
// soon after the table's end (around stage 250-270 in long soaks) and never comes near this; a value
// past it is a broken save. Without the table, the int limit.
int LastStoredStage(const engine::AssetRegistry& assets);

// Reads every table of a stages file (throws engine::DataError on a broken one).
std::vector<std::shared_ptr<SOStageData>> ReadStageTables(const engine::DataFile& file);
// Reads them and adds them to the registry under their stageID.
void LoadStageTables(engine::AssetRegistry& assets, const engine::DataFile& file);
