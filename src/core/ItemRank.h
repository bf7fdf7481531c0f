#pragma once

// The rarity rank of a reward asset.
enum class ItemRank : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
