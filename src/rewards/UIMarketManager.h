#pragma once
#include <vector>

#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "rewards/UIMarketSet.h"

// The gem market: a full-screen window of labelled sets of items, each bought once with gems.
class UIMarketManager : public UIWindow {
 public:
  std::vector<engine::Ref<UIMarketSet>> allMarketSets;

  void InitializeMarketSets();
  // Opening shows every item's current bought state.
  void OpenWindow() override;
};
