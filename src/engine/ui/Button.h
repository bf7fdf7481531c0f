#pragma once
#include "engine/event/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Runs `onClick` when clicked while interactable.
class Button : public Selectable {
 public:
  ResponseList<> onClick;

 protected:
  void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine::ui
