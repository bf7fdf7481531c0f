#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "rewards/SOPlayerCurrencyReward.h"
#include "rewards/SOPlayerReward.h"

// The reward kinds. Currency rewards credit the wallet of the profile root (and do nothing without
// one); the others fire their event, which the profile root's wiring answers with the matching
// unlock.

class SOPlayerRubyReward : public SOPlayerCurrencyReward {
 public:
  void GiveReward() override;
  std::string GetRewardTitle() const override;  // "250 Rubies"
};

class SOPlayerGemReward : public SOPlayerCurrencyReward {
 public:
  void GiveReward() override;
  std::string GetRewardTitle() const override;  // "40 Gems"
};

class SOPlayerCoreReward : public SOPlayerCurrencyReward {
 public:
  void GiveReward() override;
  std::string GetRewardTitle() const override;  // "10 Cores"
};

class SOPlayerDifficultyTierReward : public SOPlayerReward {
 public:
  int tierIndex = 0;  // counted from 0
  std::shared_ptr<GameEvent> onDifficultyTierUnlocked;  // boxed int: tierIndex

  void GiveReward() override;
  std::string GetRewardTitle() const override;  // "Unlock Tier 2" for index 1
};

class SOPlayerResearchReward : public SOPlayerReward {
 public:
  std::shared_ptr<GameEvent> onResearchUnlocked;  // boxed bool true

  void GiveReward() override;
  std::string GetRewardTitle() const override { return "Research"; }
};

class SOPlayerDamageChallengeReward : public SOPlayerReward {
 public:
  std::shared_ptr<GameEvent> onDamageChallengeReward;  // boxed bool true

  void GiveReward() override;
  std::string GetRewardTitle() const override { return "Dungeons"; }
};

class SOPlayerSkinReward : public SOPlayerReward {
 public:
  // Of the skin line it grants (the skin asset's id and line name).
  std::string skinID;
  std::string skinLineName;
  std::shared_ptr<GameEvent> onPlayerSkinUnlock;  // SkinInfo{skinID, 0}: a reward always owns variant 0

  void GiveReward() override;
  bool IsOwned() const override;
  std::string GetRewardTitle() const override { return skinLineName + " Skin"; }
};

class SOPlayerSkinSectionReward : public SOPlayerReward {
 public:
  std::shared_ptr<GameEvent> onSkinSectionUnlocked;  // no payload

  void GiveReward() override;
  std::string GetRewardTitle() const override { return "Skins"; }
};
