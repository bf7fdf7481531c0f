#pragma once
#include <cstdint>

// The enemy kinds; their per-type modifiers are applied at spawn.
enum class EnemyType : int32_t { Normal = 0, Bruiser = 1, Speeder = 2, Boss = 3 };
