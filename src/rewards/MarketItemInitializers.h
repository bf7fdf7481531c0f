#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIMarketItemContainer.h"

// A single market item as a data asset. The market's sets list their rewards and prices directly;
// this shape is kept for designer data that prices one reward on its own.
class SOMarketItem : public engine::Asset {
 public:
  std::shared_ptr<SOPlayerReward> playerReward;
  int gemCost = 0;
};

// Fills a market item's tile from a source of its own (a store's cash products, say); no market
// screen uses one yet.
class UIMarketItemInitializer : public engine::Component {
 public:
  engine::Ref<UIMarketItemContainer> itemContainer;

  virtual void InitializeMarketItem(UIMarketItemContainer& container) = 0;
};

// Keeps the container it is given; there is no cash store to fill it from.
class UICashMarketInitializer : public UIMarketItemInitializer {
 public:
  void InitializeMarketItem(UIMarketItemContainer& container) override { itemContainer = &container; }
};
