/*
 * Reads the amounts of a run in progress, each checked against a range so that a damaged save
 * cannot carry an impossible value into the run.
 */
#include "profile/MidRunValues.h"

#include <limits>

#include "battle/SOStageData.h"
#include "engine/save/SaveStore.h"
#include "profile/ProfileKeys.h"

namespace {
// The largest int, 2147483647, has no exact float and becomes 2147483648 here.
constexpr float kMostAmount = static_cast<float>(std::numeric_limits<int>::max());
}  // namespace

float LoadMidRunCoins(engine::SaveStore& store, float defaultValue) {
  return store.LoadInRange(kMidRunCoinsKey, defaultValue, 0.0f, kMostAmount);
}

float LoadMidRunRubies(engine::SaveStore& store) { return store.LoadInRange(kMidRunRubiesKey, 0.0f, 0.0f, kMostAmount); }

int LoadMidRunStage(engine::SaveStore& store, const engine::AssetRegistry& assets) {
  return store.LoadInRange(kMidRunStageNumKey, 1, 1, LastStoredStage(assets));
}
