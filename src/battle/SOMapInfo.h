#pragma once
#include <string>
#include <vector>

#include "battle/TileStage.h"
#include "engine/data/AssetRegistry.h"

// A map: its tiles' base health and coins and its tile stages. The name and menu picture are not
// in the designer's data.
class SOMapInfo : public engine::Asset {
 public:
  int baseTileHealth = 0;
  int baseTileCoins = 0;
  std::string mapName;
  std::string mapMenuSprite;
  std::vector<TileStage> tileStages;
};
