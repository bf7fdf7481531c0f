/*
 * Fires the gem grant and then the toast that describes it; with 50 gems the toast reads "50 Gems"
 * beside the given sprite.
 */
#include "services/AdGemReward.h"

#include "core/RewardDisplayInfo.h"

void FireGemReward(const std::shared_ptr<GameEvent>& onGemReward, const std::shared_ptr<GameEvent>& onRewardReceived,
                   const std::string& sprite, int gems) {
  FireEvent(onGemReward, engine::Box(gems));
  FireEvent(onRewardReceived, engine::Box(RewardDisplayInfo{sprite, std::to_string(gems) + " Gems"}));
}

void AdGemReward::RewardGems() { FireGemReward(onGemReward, onRewardReceived, gemIcon, gemCount); }
