#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/ResponseList.h"
#include "engine/ui/Text.h"

// A gem-price button: shows the price and lets its wired purchase go ahead only while the wallet
// holds that many gems. It takes no gems itself; the purchase it calls charges them.
class UIUniversalGemPurchaseBtn : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> gemCostText;
  int gemCost = 0;
  engine::ResponseList<> onPurchaseSuccess;

  void PurchaseBtnClicked();
  void ShowCost();

 protected:
  void OnFirstFrame() override { ShowCost(); }
};
