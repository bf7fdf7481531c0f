#pragma once
#include <array>
#include <cstdint>
#include <optional>

// Core price of the next ultra weapon unlock while `numUnlocked` weapons are unlocked: entry n of
// this table. There are eleven prices; with eleven or more weapons unlocked there is none.
inline constexpr std::array<int32_t, 11> kUltraWeaponCosts{5, 50, 150, 300, 800, 1250, 1750, 2400, 3000, 6000, 10000};

// The price of the unlock after `numUnlocked` weapons, or nullopt when the table has no entry for it
// (the unlock button is then disabled).
std::optional<int32_t> UltraUnlockPrice(int numUnlocked);
