#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UITabBtn;

// A tab bar: opening a tab hides every listed tab, then shows the chosen one, so exactly one
// screen is shown after each OpenTab. Bars that behave otherwise override OpenTab.
class UITabManager : public engine::Component {
 public:
  std::vector<engine::Ref<UITabBtn>> allTabBtns;  // in display order

  // The chosen tab is shown even when it is not in the list; the open tab clicked again is hidden
  // and shown again, so it stays open.
  virtual void OpenTab(UITabBtn* tabBtn);
};
