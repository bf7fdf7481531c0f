#pragma once

namespace engine {
class AssetRegistry;
class SaveStore;
}  // namespace engine

// The saved amounts of a run in progress, read within what a run can hold: coins and rubies from 0 to
// what a wallet can take, the stage from 1 to LastStoredStage. A stored value outside
// that is set aside with one warning and gives the default.
float LoadMidRunCoins(engine::SaveStore& store, float defaultValue);
float LoadMidRunRubies(engine::SaveStore& store);
int LoadMidRunStage(engine::SaveStore& store, const engine::AssetRegistry& assets);
