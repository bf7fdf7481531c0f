/*
 * Maps reward ranks, wheel ranks and rank names to one shared set of five colours. The three
 * lookups fall back to Common and never fail.
 */
#include "core/RarityColors.h"

#include <cctype>
#include <string>

const engine::Color RarityColors::Common{0.0f, 0.25f, 0.03f, 1.0f};
const engine::Color RarityColors::Uncommon{0.24f, 0.24f, 0.24f, 1.0f};
const engine::Color RarityColors::Rare{0.0f, 0.16f, 0.45f, 1.0f};
const engine::Color RarityColors::Epic{0.28f, 0.0f, 0.51f, 1.0f};
const engine::Color RarityColors::Legendary{0.66f, 0.45f, 0.1f, 1.0f};

engine::Color RarityColors::GetColorByRank(ItemRank rank) {
  switch (rank) {
    case ItemRank::Rare:
      return Rare;
    case ItemRank::Epic:
      return Epic;
    case ItemRank::Legendary:
      return Legendary;
    default:
      return Common;
  }
}

// Wheel ranks are matched by their own enumerators, so the numbers of the two rank enums need not
// agree.
engine::Color RarityColors::GetColorByRank(WheelRank rank) {
  switch (rank) {
    case WheelRank::Uncommon:
      return Uncommon;
    case WheelRank::Rare:
      return Rare;
    case WheelRank::Epic:
      return Epic;
    default:
      return Common;
  }
}

engine::Color RarityColors::GetColorByRankName(std::string_view rankName) {
  std::string name(rankName);
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold. "EPIC" becomes "epic" and matches below; a name with spaces around it does not
  // and gets Common.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "uncommon") return Uncommon;
  if (name == "rare") return Rare;
  if (name == "epic") return Epic;
  if (name == "legendary") return Legendary;
  return Common;
}
