#pragma once
#include <cstdint>

namespace engine {

// Bit set of collision layers (bit n = layer n).
using LayerMask = uint32_t;

// Collision layers are numbers 0..Count-1; which pairs collide is the physics system's matrix
// (PhysicsSystem::SetLayersCollide). The engine names only the default layer: the game names its
// own layers in the engine's LayerNames table.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Count = 32;

inline constexpr LayerMask All = ~LayerMask{0};
constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0; }
}  // namespace Layers

}  // namespace engine
