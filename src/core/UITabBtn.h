#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class UITabManager;

// One tab of a tab bar: shows its screen and tints its button to mark the selection.
class UITabBtn : public engine::Component {
 public:
  engine::Ref<UITabManager> tabManager;
  engine::Ref<engine::ui::Button> _theBtn;  // its image takes the selection tint
  engine::Color selectedColor = engine::Color::White();
  engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Ref<engine::GameObject> connectedScreen;
  std::shared_ptr<GameEvent> onMessageShow;  // nothing fires it

  // Wired to the tab's button: the bar decides (through its virtual OpenTab).
  void OnClick();
  void ShowScreen();
  void HideScreen();
  // Selected tint only; the screen stays as it is.
  void ResetColor();

 private:
  void Tint(const engine::Color& color);
};
