/*
 * Pays out a list of rewards and shows one tile for each, under the damage that earned them. Tiles
 * of the previous call are removed first, and the window opens last. A call always grants, so the
 * caller must clear the stored result to avoid paying it twice.
 */
#include "modes/UIDamageChallengeRewardManager.h"

#include "engine/core/Engine.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIPlayerRewardContainer.h"

void UIDamageChallengeRewardManager::SetWindow(const std::string& damageDealt,
                                               const std::vector<std::shared_ptr<SOPlayerReward>>& rewards) {
  engine::Engine& engine = GetEngine();
  if (auto* text = damageDealtText.Get()) text->text = damageDealt;
  // A second result in one visit shows its own tiles only.
  for (const auto& tile : tiles_)
    if (engine::GameObject* t = tile.Get()) {
      t->SetActive(false);
      engine.Destroy(*t);
    }
  tiles_.clear();
  for (const auto& reward : rewards) {
    if (!reward) continue;
    // Granted before the prefab test, so a reward is paid even when no tile can be made for it.
    reward->GiveReward();
    if (!playerRewardContainerPrefab) continue;
    engine::GameObject& root = engine.Instantiate(playerRewardContainerPrefab, playerRewardsTransform.Get());
    // The size is read before the tile is added, so names start at Reward0 and skipped null
    // entries leave no gap.
    root.SetName("Reward" + std::to_string(tiles_.size()));
    tiles_.emplace_back(&root);
    if (auto* container = root.GetComponent<UIPlayerRewardContainer>()) container->SetRewardContainer(reward);
  }
  OpenWindow();
}
