/*
 * Fills a reward tile in two steps: SetRewardContainer takes the picture, text and rank from a
 * reward, and SetRewardColor then tints the tile from the stored rank, so it must run second.
 * Unset widgets are skipped.
 */
#include "rewards/UIPlayerRewardContainer.h"

#include <string>

#include "core/RarityColors.h"
#include "rewards/SOPlayerCurrencyReward.h"
#include "rewards/SOPlayerReward.h"

void UIPlayerRewardContainer::SetRewardContainer(const std::shared_ptr<SOPlayerReward>& playerReward) {
  if (!playerReward) return;
  if (auto* icon = rewardIcon.Get()) icon->sprite = playerReward->GetRewardSprite();
  if (auto* title = rewardTitle.Get()) {
    // Tested by dynamic type, so a currency reward of 250 reads "250" in place of its title.
    if (const auto* currency = dynamic_cast<const SOPlayerCurrencyReward*>(playerReward.get()))
      title->text = std::to_string(currency->currencyRewardAmount);
    else
      title->text = playerReward->GetRewardTitle();
  }
  rewardRank = playerReward->rewardRank;
}

void UIPlayerRewardContainer::SetRewardColor() {
  const engine::Color color = RarityColors::GetColorByRank(rewardRank);
  if (auto* border = rewardBorder.Get()) border->color = color;
  if (auto* background = rewardBackground.Get()) background->color = color;
}
