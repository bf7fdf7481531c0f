#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "engine/save/SaveStore.h"
#include "rewards/SOPlayerReward.h"

inline constexpr const char* kRewardDataFile = "rewards.json";

// The reward events, one per unlocking kind; the profile root answers them.
inline constexpr const char* kDifficultyTierUnlockedEvent = "onDifficultyTierUnlocked";
inline constexpr const char* kResearchUnlockedEvent = "onResearchUnlocked";
inline constexpr const char* kDamageChallengeRewardEvent = "onDamageChallengeReward";
inline constexpr const char* kPlayerSkinUnlockEvent = "onSkinUnlock";  // declared by the skins, whose collection answers it
inline constexpr const char* kSkinSectionUnlockedEvent = "onSkinSectionUnlocked";

// Reads every reward asset of the file into the registry, each found by its id as its own kind and
// as SOPlayerReward (currency kinds also as SOPlayerCurrencyReward). Event fields point to the
// declared reward events of `engine`.
void LoadRewardData(engine::Engine& engine, engine::AssetRegistry& assets, const engine::DataFile& file);

// A list of rewards to grant later, saved as their ids (a list of strings).
void SaveRewardList(engine::SaveStore& store, std::string_view key,
                    const std::vector<std::shared_ptr<SOPlayerReward>>& rewards);
// The saved list read back through the registry; an id no reward has any more is dropped with a
// warning, so a reward removed from the data cannot stop a later grant of the others.
std::vector<std::shared_ptr<SOPlayerReward>> LoadRewardList(engine::SaveStore& store, const engine::AssetRegistry& assets,
                                                            std::string_view key);
