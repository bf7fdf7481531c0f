#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "rewards/UIPlayerRewardContainer.h"

class SOPlayerReward;
class UIMarketSet;

// One market item: a bundle of rewards bought once, saved under "<set label>-<index>" until its
// set is reset.
class UIMarketItemContainer : public engine::Component {
 public:
  engine::Ref<UIMarketSet> marketManager;
  std::string marketItemIDString;
  std::vector<engine::Ref<UIPlayerRewardContainer>> rewardContainers;
  std::vector<std::shared_ptr<SOPlayerReward>> rewards;
  engine::Ref<engine::GameObject> purchasedOverlay;
  engine::Ref<engine::ui::Text> purchasedText;  // on the overlay: "BOUGHT", or "OWNED" for what the player has
  std::string marketSetString;
  int marketItemIndex = 0;

  void InitializeContainer(const std::string& setString, int containerIndex);
  void LoadMarketItem();
  bool IsPurchased();
  // Every reward of the item is one the player already has: selling it would charge for nothing.
  bool IsOwned() const;
  // Grants every reward and marks the item bought, in one batch; refused while it is bought or
  // owned.
  bool RewardItems();
  // The purchase: refused while bought or owned, or when the gems fall short of `gemCost`; else the
  // charge, the rewards and the bought mark in one batch.
  bool PurchaseItem(int gemCost);
  void ResetMarketItem();
  void SetPurchased(bool hasPurchased);

 private:
  void GrantAndMark();
};
