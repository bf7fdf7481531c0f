/*
 * A click goes to the tab manager, whose OpenTab calls back into ShowScreen and HideScreen; each
 * switches the screen and the tint together, so the two stay in step.
 */
#include "core/UITabBtn.h"

#include "core/UITabManager.h"
#include "engine/ui/Image.h"

void UITabBtn::OnClick() {
  if (auto* manager = tabManager.Get()) manager->OpenTab(this);
}

void UITabBtn::ShowScreen() {
  if (auto* screen = connectedScreen.Get()) screen->SetActive(true);
  Tint(selectedColor);
}

void UITabBtn::HideScreen() {
  if (auto* screen = connectedScreen.Get()) screen->SetActive(false);
  Tint(unselectedColor);
}

void UITabBtn::ResetColor() { Tint(selectedColor); }

void UITabBtn::Tint(const engine::Color& color) {
  if (auto* button = _theBtn.Get())
    if (auto* image = button->TargetGraphic()) image->color = color;
}
