#pragma once
#include <string>

#include "core/ItemRank.h"
#include "engine/data/AssetRegistry.h"

// A reward asset: every granting feature holds its prizes as these and lets the asset decide what
// granting does. Shared, read-only data: granting never changes the asset. Its `id` (from
// data/rewards.json) is stable, so a list of rewards to grant later is saved as their ids.
class SOPlayerReward : public engine::Asset {
 public:
  std::string rewardSprite;  // sprite id
  ItemRank rewardRank = ItemRank::Common;

  virtual void GiveReward() = 0;
  // True when granting would add nothing the player lacks (a skin variant already owned).
  virtual bool IsOwned() const { return false; }
  virtual std::string GetRewardTitle() const = 0;
  virtual std::string GetRewardSprite() const { return rewardSprite; }
};
