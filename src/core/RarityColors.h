#pragma once
#include <string_view>

#include "core/ItemRank.h"
#include "core/WheelRank.h"
#include "engine/math/Vec.h"

// The colours of the rarity ranks, shared by reward tiles and screens.
class RarityColors {
 public:
  static const engine::Color Common;
  static const engine::Color Uncommon;
  static const engine::Color Rare;
  static const engine::Color Epic;
  static const engine::Color Legendary;

  // Rare, Epic and Legendary have their own colour; anything else (Common included) is Common.
  static engine::Color GetColorByRank(ItemRank rank);
  // Uncommon, Rare and Epic have their own colour; anything else is Common.
  static engine::Color GetColorByRank(WheelRank rank);
  // By name, in any letter case: "common", "uncommon", "rare", "epic", "legendary"; else Common.
  static engine::Color GetColorByRankName(std::string_view rankName);
};
