/*
 * Each added loader is checked against the ones already in the list, so the list's own order is a
 * valid load order and LoadAll can walk it without sorting.
 */
#include "engine/data/DataLoaders.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void DataLoaders::Add(DataLoaderDef def) {
  if (def.kind.empty()) throw std::logic_error("data loader with an empty kind");
  if (!def.load) throw std::logic_error("data loader \"" + def.kind + "\" loads nothing");
  auto has = [this](const std::string& kind) {
    return std::any_of(loaders_.begin(), loaders_.end(), [&](const DataLoaderDef& d) { return d.kind == kind; });
  };
  if (has(def.kind)) throw std::logic_error("data loader \"" + def.kind + "\" is added twice");
  // Only earlier entries count, so a kind that names itself in `after` is refused too, and no
  // cycle can be registered.
  for (const std::string& before : def.after)
    if (!has(before))
      throw std::logic_error("data loader \"" + def.kind + "\" needs \"" + before + "\", which is not added before it");
  // Reached only when all checks pass, so a throw leaves the table as it was.
  loaders_.push_back(std::move(def));
}

void DataLoaders::LoadAll(AssetRegistry& assets, const std::string& dataDir) const {
  for (const DataLoaderDef& loader : loaders_) loader.load(assets, dataDir);
}

std::vector<std::string> DataLoaders::Kinds() const {
  std::vector<std::string> kinds;
  for (const DataLoaderDef& loader : loaders_) kinds.push_back(loader.kind);
  return kinds;
}

}  // namespace engine
