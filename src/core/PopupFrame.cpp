/*
 * Builds the shade and panel of a popup, then ties them to a window that starts hidden.
 */
#include "core/PopupFrame.h"

#include "engine/ui/UIBuild.h"

using namespace engine::ui;

PopupFrame PlacePopupFrame(engine::GameObject& root, const PopupFrameDef& def) {
  engine::GameObject& content = def.content ? Node(root, def.content, Fill()) : root;
  Panel(content, "Shade", Fill(), {0, 0, 0, def.shade}, "white");
  engine::GameObject& panel = Panel(content, def.panelName, def.panel, engine::Color::White(), "panel");
  return {content, panel};
}

void BindPopupFrame(UIWindow& window, const PopupFrame& frame) {
  window.contentContainer = &frame.content;
  window.BindAnimator(AddWindowAnimator(frame.panel));
  // If the frame was placed with a null content name, this is the popup's root, so the whole root
  // goes inactive.
  frame.content.SetActive(false);
}
