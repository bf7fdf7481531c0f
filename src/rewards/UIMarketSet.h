#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rewards/UIMarketItemContainer.h"

// A labelled set of market items; the label is the stem of its items' save keys.
class UIMarketSet : public engine::Component {
 public:
  std::string marketLabelString;
  std::vector<engine::Ref<UIMarketItemContainer>> allMarketItemContainers;  // the position is the index

  void InitializeMarket();
  void ResetAllMarketItems();
};
