#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Bit set of collision layers (bit n = layer n).
using LayerMask = uint32_t;

// The game's collision layers. Which pairs collide is the physics system's matrix
// (PhysicsSystem::SetLayersCollide); layers beyond the named ones are free for data.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Minion = 1;
inline constexpr int Enemy = 2;
inline constexpr int Tower = 3;
inline constexpr int Barrier = 4;
inline constexpr int Wall = 5;
inline constexpr int EnemyDetectTrigger = 6;
inline constexpr int MinionDetectTrigger = 7;
inline constexpr int Count = 32;

inline constexpr LayerMask All = ~LayerMask{0};
constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0; }

// Index of a named layer, or -1 when no layer has that name.
int FromName(std::string_view name);
// Name of a layer, or "" for an unnamed one.
std::string_view Name(int layer);
}  // namespace Layers

}  // namespace engine
