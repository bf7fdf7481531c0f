#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

// Common state of everything the front end draws. Headless code only sets and reads it.
class Renderer : public Component {
 public:
  bool visible = true;
  int sortingOrder = 0;  // higher draws on top
  Material material;     // this renderer's own copy

  // What the front end tests before drawing: shown, enabled and switched on in the hierarchy.
  bool IsDrawn() const { return visible && IsActiveAndEnabled(); }
};

}  // namespace engine
