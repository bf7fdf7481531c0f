/*
 * Declares the reward events, registers the loaders for reward, wheel and market data, and
 * connects the unlock events to the player's tracked progress. Registration only stores the load
 * callbacks with their kinds and dependencies, and the wiring is a separate step that needs a root
 * object and the tracked stats.
 */
#include "rewards/RewardsModule.h"

#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/data/DataLoaders.h"
#include "profile/PlayerTrackedStats.h"
#include "rewards/RewardData.h"
#include "rewards/RewardUnlocks.h"
#include "rewards/WheelData.h"

void RegisterRewardsModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {kDifficultyTierUnlockedEvent, kResearchUnlockedEvent, kDamageChallengeRewardEvent,
                              kSkinSectionUnlockedEvent});
  // This loader captures the engine by reference because LoadRewardData needs it, so the engine
  // has to outlive the stored callback.
  engine::DataLoaders::Of(engine).Add(
      {.kind = "rewards", .load = [&engine](engine::AssetRegistry& assets, const std::string& dir) {
         LoadRewardData(engine, assets, engine::DataFile::Load(dir, kRewardDataFile));
       }});
  // The wheel's slots and the market's items name rewards by id.
  engine::DataLoaders::Of(engine).Add(
      {.kind = "wheel", .after = {"rewards"}, .load = [](engine::AssetRegistry& assets, const std::string& dir) {
         LoadWheelData(assets, engine::DataFile::Load(dir, kWheelDataFile));
       }});
  // Depends on the rewards alone, so nothing here fixes an order between the market and the wheel.
  engine::DataLoaders::Of(engine).Add(
      {.kind = "market", .after = {"rewards"}, .load = [](engine::AssetRegistry& assets, const std::string& dir) {
         LoadMarketData(assets, engine::DataFile::Load(dir, kMarketDataFile));
       }});
}

void WireRewardUnlocks(engine::GameObject& root, PlayerTrackedStats& tracked) {
  Wire(root, kResearchUnlockedEvent, &tracked, &PlayerTrackedStats::UnlockResearch);
  Wire(root, kDamageChallengeRewardEvent, &tracked, &PlayerTrackedStats::UnlockDamageChallenge);
  Wire(root, kSkinSectionUnlockedEvent, &tracked, &PlayerTrackedStats::UnlockSkinSection);
  // Tier unlocks go through a component of their own, which gets its trackedStats before it is
  // wired, so no event can reach it without them.
  auto& tiers = root.AddComponent<RewardTierUnlocks>();
  tiers.trackedStats = &tracked;
  Wire(root, kDifficultyTierUnlockedEvent, &tiers, &RewardTierUnlocks::OnDifficultyTierUnlocked);
}
