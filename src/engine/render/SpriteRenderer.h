#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// A sprite drawn at its object's transform: sprite id from the sprite sheet, tint and flips.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite, Color color = Color::White(), int sortingOrder = 0)
      : sprite(std::move(sprite)), color(color) {
    this->sortingOrder = sortingOrder;
  }

  std::string sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // A texture generated at run time; drawn instead of `sprite` when set.
  std::shared_ptr<const Texture> texture;
};

}  // namespace engine
