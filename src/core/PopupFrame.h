#pragma once
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

// The look of a popup: a shade over the whole screen and the panel on it.
struct PopupFrameDef {
  engine::ui::RectDef panel = engine::ui::Centered(900, 1000);
  float shade = 0.6f;               // how dark the screen behind goes
  const char* content = "Content";  // null: shade and panel sit straight on the popup's root
  const char* panelName = "Panel";
};

struct PopupFrame {
  engine::GameObject& content;  // what the popup shows and hides
  engine::GameObject& panel;
};

// Places the frame under `root`: the content node (or the root itself), the shade, the panel.
PopupFrame PlacePopupFrame(engine::GameObject& root, const PopupFrameDef& def = {});

// The window shows the frame's content, grows its panel in and out, and starts closed.
void BindPopupFrame(UIWindow& window, const PopupFrame& frame);
