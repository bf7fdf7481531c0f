#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

// A visible pointer for filming: follows the mouse over the field and shows another picture while
// the button is held.
class AdCursor : public engine::Component {
 public:
  std::string notClickedSprite = "cursor";
  std::string clickedSprite = "cursor_down";
  engine::Ref<engine::SpriteRenderer> _theRenderer;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Show(const std::string& sprite);
};
