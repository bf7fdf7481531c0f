#include "battle/SOStageData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/data/DataFile.h"
#include "engine/math/Numeric.h"

namespace {
constexpr float kMinSpecialMultiplier = 0.1f;

// One block's part of hit points or damage. A zero addition adds nothing, however far its growth
// has gone (zero times an infinite power is not a number).
float BlockPart(float base, float addition, float multiplier, float exponent) {
  return addition == 0.0f ? base : base + addition * engine::PowF(multiplier, exponent);
}

// Infinity to the largest float.
float Finite(float value) {
  constexpr float kMax = std::numeric_limits<float>::max();
  return value < kMax ? value : kMax;
}

float LevelExponent(int offset, int skipped) {
  return static_cast<float>(static_cast<int64_t>(offset) - static_cast<int64_t>(skipped));
}
}  // namespace

int LastStoredStage(const engine::AssetRegistry& assets) {
  const std::shared_ptr<SOStageData> table = assets.Find<SOStageData>(kMainStageTableID);
  if (!table || table->allEnemyData.empty()) return std::numeric_limits<int>::max();
  constexpr int kTableLengths = 10;
  return engine::SaturatingMul(std::max(table->allEnemyData.back().maxStage, 1), kTableLengths);
}

int SOStageData::GetBlockIndex(int stage) const {
  for (size_t i = 0; i < allEnemyData.size(); ++i)
    if (allEnemyData[i].maxStage >= stage) return static_cast<int>(i);
  return -1;
}

int SOStageData::GetBlockIndexOrLast(int stage) const {
  const int index = GetBlockIndex(stage);
  return index >= 0 ? index : static_cast<int>(allEnemyData.size()) - 1;
}

int SOStageData::GetBlockStart(int blockIndex) const {
  if (blockIndex <= 0 || allEnemyData.empty()) return 0;
  const size_t before = std::min(static_cast<size_t>(blockIndex), allEnemyData.size()) - 1;
  return allEnemyData[before].maxStage;
}

FinalEnemyStats SOStageData::GetEnemyStats(int stage, int hpLevelsToSkip, int dmgLevelsToSkip,
                                           float tierMultiplier) const {
  float hp = 0.0f, dmg = 0.0f, range = 0.0f, moveSpd = 0.0f;
  const EnemyData* stageBlock = nullptr;
  int blockStart = 0;
  for (const EnemyData& block : allEnemyData) {
    // Past the table the last block goes on growing: enemies that stopped there would be beaten
    // once and then for ever, and the run would never end.
    const bool isStageBlock = block.maxStage >= stage || &block == &allEnemyData.back();
    const int offset = isStageBlock ? stage - blockStart : block.maxStage - blockStart;
    hp += BlockPart(block.baseHp, block.baseHPAddition, block.hpLevelMultiplier,
                    LevelExponent(offset, hpLevelsToSkip));
    dmg += BlockPart(block.baseDmg, block.baseDmgAddition, block.dmgLevelMultiplier,
                     LevelExponent(offset, dmgLevelsToSkip));
    if (isStageBlock) {
      stageBlock = &block;
      break;
    }
    blockStart = block.maxStage;
  }
  if (stageBlock) {
    range = stageBlock->baseRange;
    moveSpd = stageBlock->baseMoveSpd;
    for (const SpecialStageNum& special : stageBlock->specialStageNums) {
      if (special.stageNum != stage) continue;
      hp *= std::max(special.hpMultiplier, kMinSpecialMultiplier);
      dmg *= std::max(special.dmgMultiplier, kMinSpecialMultiplier);
      break;
    }
  }
  // Far past the table the growth leaves the float range; an infinite enemy could never be felled
  // and its infinite hit would do the tower no harm (infinity less armour is not a number).
  return FinalEnemyStats(Finite(hp * tierMultiplier), range, Finite(dmg * tierMultiplier), moveSpd);
}

void SOStageData::AppendStageSpawns(int stage, int blockIndex, EnemyTypeListWrapper& bag) const {
  if (blockIndex < 0 || static_cast<size_t>(blockIndex) >= allEnemyData.size()) return;
  const EnemyData& block = allEnemyData[static_cast<size_t>(blockIndex)];
  if (stage == block.maxStage) {
    bag.CopyEnemyList(block.finalStageSpawn);
    return;
  }
  const int64_t start = GetBlockStart(blockIndex);
  const int64_t length = static_cast<int64_t>(block.maxStage) - start;
  const int64_t intervals = static_cast<int64_t>(block.enemyTypesIntervals.size());
  const int64_t step = intervals == 0 ? 0 : length / intervals;  // the interval length
  if (step < 1) return;
  const int64_t offset = static_cast<int64_t>(stage) - start;
  // The walk is bounded by the interval length, not the interval count, as the table has always
  // been read: a stage past N intervals takes one copy of the last interval per remaining step.
  for (int64_t i = 0; i < step; ++i) {
    if (i >= intervals) {
      bag.CopyEnemyList(block.enemyTypesIntervals.back());
      continue;
    }
    if ((i + 1) * step >= offset) {
      bag.CopyEnemyList(block.enemyTypesIntervals[static_cast<size_t>(i)]);
      return;
    }
  }
}

namespace {

EnemyTypeListWrapper ReadBag(const engine::DataNode& node) {
  EnemyTypeListWrapper bag;
  for (const engine::DataNode& entry : node.Items()) {
    EnemyTypeNum num;
    num.enemyType = static_cast<EnemyType>(entry["enemyType"].Enum({"Normal", "Bruiser", "Speeder", "Boss"}));
    const engine::DataNode count = entry["numLeft"];
    num.numLeft = count.Int();
    if (num.numLeft < 1) count.Fail("a whole number of at least 1");
    bag.enemyTypesToSpawn.push_back(num);
  }
  return bag;
}

EnemyData ReadBlock(const engine::DataNode& node) {
  EnemyData block;
  block.maxStage = node["maxStage"].Int();
  for (const engine::DataNode& interval : node["enemyTypesIntervals"].Items())
    block.enemyTypesIntervals.push_back(ReadBag(interval));
  block.finalStageSpawn = ReadBag(node["finalStageSpawn"]);
  if (!block.finalStageSpawn.HasEnemiesToSpawn()) node["finalStageSpawn"].Fail("at least one enemy");
  block.baseHp = node["baseHp"].Float();
  block.baseDmg = node["baseDmg"].Float();
  block.baseRange = node["baseRange"].Float();
  block.baseMoveSpd = node["baseMoveSpd"].Float();
  // Enemies that do not walk stand at the spawn line, out of every minion's reach, for ever.
  if (!(block.baseMoveSpd > 0.0f)) node["baseMoveSpd"].Fail("a speed above 0");
  block.baseHPAddition = node["baseHPAddition"].Float();
  block.hpLevelMultiplier = node["hpLevelMultiplier"].Float();
  block.baseDmgAddition = node["baseDmgAddition"].Float();
  block.dmgLevelMultiplier = node["dmgLevelMultiplier"].Float();
  if (node.Has("specialStageNums")) {
    for (const engine::DataNode& s : node["specialStageNums"].Items()) {
      SpecialStageNum special;
      special.stageNum = s["stageNum"].Int();
      special.dmgMultiplier = s["dmgMultiplier"].Float();
      special.hpMultiplier = s["hpMultiplier"].Float();
      block.specialStageNums.push_back(special);
    }
  }
  return block;
}

std::shared_ptr<SOStageData> ReadTable(const engine::DataNode& node) {
  auto table = std::make_shared<SOStageData>();
  table->stageID = node["stageID"].String();
  if (table->stageID.empty()) node["stageID"].Fail("a name");
  table->id = table->stageID;

  const engine::DataNode tiers = node["tierDifficultyMultipliers"];
  table->tierDifficultyMultipliers = tiers.FloatList();
  if (table->tierDifficultyMultipliers.empty()) tiers.Fail("at least one tier factor");
  for (size_t i = 0; i < table->tierDifficultyMultipliers.size(); ++i)
    if (!(table->tierDifficultyMultipliers[i] > 0.0f)) tiers[i].Fail("a factor above 0");

  const engine::DataNode blocks = node["allEnemyData"];
  for (const engine::DataNode& b : blocks.Items()) {
    EnemyData block = ReadBlock(b);
    const int previous = table->allEnemyData.empty() ? 0 : table->allEnemyData.back().maxStage;
    if (block.maxStage <= previous)
      b["maxStage"].Fail("a stage above " + std::to_string(previous) + " (blocks go in ascending maxStage)");
    table->allEnemyData.push_back(std::move(block));
  }
  if (table->allEnemyData.empty()) blocks.Fail("at least one block");

  // A stage that adds nobody while the field is empty would never end: every stage of the table, and
  // the stages past it, must add at least one enemy. With S = length / intervals, a stage before a
  // block's last one gets a bag when its offset is at most min(S, N) x S or when S > N; past the
  // table only S > N of the last block helps.
  int start = 0;
  for (size_t k = 0; k < table->allEnemyData.size(); ++k) {
    const EnemyData& block = table->allEnemyData[k];
    const engine::DataNode intervalsNode = blocks[k]["enemyTypesIntervals"];
    for (size_t i = 0; i < block.enemyTypesIntervals.size(); ++i)
      if (!block.enemyTypesIntervals[i].HasEnemiesToSpawn()) intervalsNode[i].Fail("at least one enemy");
    const int64_t length = static_cast<int64_t>(block.maxStage) - start;
    const int64_t n = static_cast<int64_t>(block.enemyTypesIntervals.size());
    const int64_t s = n == 0 ? 0 : length / n;
    int64_t firstEmpty = 0;  // offset of the first stage of the block left without enemies
    if (length > 1 && s < 1)
      firstEmpty = 1;
    else if (length > 1 && s <= n && length - 1 > s * s)
      firstEmpty = s * s + 1;
    if (firstEmpty > 0)
      intervalsNode.Fail("intervals that give every stage at least one enemy (stage " +
                         std::to_string(start + firstEmpty) + " gets none)");
    if (k + 1 == table->allEnemyData.size() && !(n >= 1 && s > n))
      intervalsNode.Fail("more stages per interval than intervals in the last block, so the stages past stage " +
                         std::to_string(block.maxStage) + " still get enemies");
    start = block.maxStage;
  }
  return table;
}

}  // namespace

std::vector<std::shared_ptr<SOStageData>> ReadStageTables(const engine::DataFile& file) {
  std::vector<std::shared_ptr<SOStageData>> tables;
  std::set<std::string> ids;
  const engine::DataNode list = file.Root()["stageTables"];
  for (const engine::DataNode& node : list.Items()) {
    auto table = ReadTable(node);
    if (!ids.insert(table->stageID).second) node["stageID"].Fail("a name no other table uses");
    tables.push_back(std::move(table));
  }
  if (tables.empty()) list.Fail("at least one stage table");
  return tables;
}

void LoadStageTables(engine::AssetRegistry& assets, const engine::DataFile& file) {
  for (auto& table : ReadStageTables(file)) assets.Add(std::move(table));
}
