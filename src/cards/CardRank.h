#pragma once
#include <cstdint>

// A card's rarity. The random draw only gives Common, Rare or Epic cards.
enum class CardRank : int32_t {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 3,
};
