#include "core/UITabManager.h"

#include "core/UITabBtn.h"

void UITabManager::OpenTab(UITabBtn* tabBtn) {
  // A copy: a hidden screen may change the list.
  const auto tabs = allTabBtns;
  for (const auto& tab : tabs)
    if (auto* t = tab.Get()) t->HideScreen();
  if (tabBtn) tabBtn->ShowScreen();
}
