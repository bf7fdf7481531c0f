#pragma once

// The rarity of a chance-wheel slot.
enum class WheelRank : int { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };
