#pragma once
#include <memory>

#include "battle/SOMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

// The ground under the field: one tile stage of a map painted from its noise masks (ground colour,
// then the second kind where its mask is white, then the third over it). Drawn behind every unit.
class MapTilesBackground : public engine::Component {
 public:
  std::shared_ptr<SOMapInfo> mapInfo;
  int tileStageIndex = 0;  // kept within the map's stages
  int seed = 0;
  int width = 56;  // texture pixels; shown 4 per world unit over the 14 x 26 field
  int height = 104;
  float unitsPerPixel = 0.25f;
  engine::Ref<engine::SpriteRenderer> tileRenderer;
  std::shared_ptr<engine::Texture> tileTexture;

  // Builds the stage's masks and paints them into tileTexture.
  void Paint();
  // The colour of one pixel of a stage whose masks are made.
  static engine::Color TileColorAt(const TileStage& stage, int i, int j);

  static constexpr int kSortingOrder = -100;

 protected:
  void OnCreate() override { Paint(); }
};
