#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace engine::ui {

// A sprite (or, with no sprite, a plain rectangle) filling its node's rect.
class Image : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Image;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Image>(); }
  Image() = default;
  explicit Image(std::string sprite, Color color = Color::White()) : sprite(std::move(sprite)), color(color) {}

  std::string sprite;  // sprite id of the sprite sheet; empty draws a rectangle of `color`
  Color color = Color::White();
  std::string material;  // material id; empty is the default look
  bool raycastTarget = true;
  bool preserveAspect = false;

  // What the front end draws: `color` times the tint of the control this image is the target
  // graphic of (interactable, pressed or not interactable).
  Color DrawColor() const;
};

}  // namespace engine::ui
