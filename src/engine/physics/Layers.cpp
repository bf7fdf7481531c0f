/*
 * Maps a fixed set of layer names to numbers and back through one table.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace engine::Layers {

namespace {
// Position is the layer number: "Enemy" is 2, so reordering entries renumbers the layers.
constexpr std::array<std::string_view, 8> kNames = {
    "Default", "Minion", "Enemy", "Tower", "Barrier", "Wall", "EnemyDetectTrigger", "MinionDetectTrigger"};
}

int FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view Name(int layer) {
  if (layer < 0 || static_cast<size_t>(layer) >= kNames.size()) return {};
  return kNames[static_cast<size_t>(layer)];
}

}  // namespace engine::Layers
