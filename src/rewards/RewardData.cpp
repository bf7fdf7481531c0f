/*
 * Builds the reward assets from the data file and stores lists of them in the save as ids.
 * LoadRewardData passes each entry to Read, which creates the object for its kind, then fills in
 * the shared fields and hands the finished rewards to Register. SaveRewardList and LoadRewardList
 * rely on those ids, so the registry must be filled before a saved list is read back.
 */
#include "rewards/RewardData.h"

#include <set>

#include "core/GameEvent.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteSheet.h"
#include "rewards/PlayerRewards.h"
#include "skins/SOSkin.h"

namespace {


// T is one of the currency kinds; they differ in type alone here, and share the amount and its
// check.
template <class T>
std::shared_ptr<T> Currency(const engine::DataNode& r) {
  auto reward = std::make_shared<T>();
  reward->currencyRewardAmount = r["currencyRewardAmount"].Int();
  // A payout of nothing shows a tile and grants nothing.
  if (reward->currencyRewardAmount < 1) r["currencyRewardAmount"].Fail(">= 1");
  return reward;
}

// Sets just the fields of the reward's own kind; id, sprite and rank are still unset on return and
// are filled in by LoadRewardData.
std::shared_ptr<SOPlayerReward> Read(engine::Engine& engine, const engine::AssetRegistry& assets,
                                     const engine::DataNode& r) {
  auto Event = [&engine](const char* name) { return GameEvent::Get(engine, name); };
  // The case numbers are positions in this list: "Core" is 2, and "SkinSection", at 7, takes the
  // default branch. A name inserted in the middle would shift the cases after it.
  switch (r["kind"].Enum({"Ruby", "Gem", "Core", "DifficultyTier", "Research", "DamageChallenge", "Skin", "SkinSection"})) {
    case 0: return Currency<SOPlayerRubyReward>(r);
    case 1: return Currency<SOPlayerGemReward>(r);
    case 2: return Currency<SOPlayerCoreReward>(r);
    case 3: {
      auto reward = std::make_shared<SOPlayerDifficultyTierReward>();
      reward->tierIndex = r["tierIndex"].Int();
      if (reward->tierIndex < 0) r["tierIndex"].Fail(">= 0");
      reward->onDifficultyTierUnlocked = Event(kDifficultyTierUnlockedEvent);
      return reward;
    }
    case 4: {
      auto reward = std::make_shared<SOPlayerResearchReward>();
      reward->onResearchUnlocked = Event(kResearchUnlockedEvent);
      return reward;
    }
    case 5: {
      auto reward = std::make_shared<SOPlayerDamageChallengeReward>();
      reward->onDamageChallengeReward = Event(kDamageChallengeRewardEvent);
      return reward;
    }
    case 6: {
      auto reward = std::make_shared<SOPlayerSkinReward>();
      // The id is checked against the skin lines if their database is already registered;
      // otherwise any non-empty id passes.
      reward->skinID = r["skinID"].String();
      if (reward->skinID.empty()) r["skinID"].Fail("a non-empty skin id");
      // The skins load first: a reward naming no line would be sold and grant nothing.
      if (const auto skins = assets.Find<SOSkinDatabase>(SOSkinDatabase::kAssetId);
          skins && !skins->GetSkinByID(reward->skinID))
        r["skinID"].Fail("the skinID of a skin line in skins.json");
      reward->skinLineName = r["skinLineName"].String();
      reward->onPlayerSkinUnlock = Event(kPlayerSkinUnlockEvent);
      return reward;
    }
    default: {
      auto reward = std::make_shared<SOPlayerSkinSectionReward>();
      reward->onSkinSectionUnlocked = Event(kSkinSectionUnlockedEvent);
      return reward;
    }
  }
}

// The casts recover the concrete kind from the base pointer, so that each reward is added as its
// own type. A new kind needs a line here as well as in Read; without one it would fall through and
// not be registered, with no error.
void Register(engine::AssetRegistry& assets, const std::shared_ptr<SOPlayerReward>& reward) {
  if (auto r = std::dynamic_pointer_cast<SOPlayerRubyReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerGemReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerCoreReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerDifficultyTierReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerResearchReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerDamageChallengeReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerSkinReward>(reward)) return assets.Add(r);
  if (auto r = std::dynamic_pointer_cast<SOPlayerSkinSectionReward>(reward)) return assets.Add(r);
}

}  // namespace

void LoadRewardData(engine::Engine& engine, engine::AssetRegistry& assets, const engine::DataFile& file) {
  // These links let a reward added as its concrete kind be found as SOPlayerReward too, which is
  // how LoadRewardList looks it up.
  assets.DeclareBases<SOPlayerRubyReward, SOPlayerCurrencyReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerGemReward, SOPlayerCurrencyReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerCoreReward, SOPlayerCurrencyReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerDifficultyTierReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerResearchReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerDamageChallengeReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerSkinReward, SOPlayerReward>();
  assets.DeclareBases<SOPlayerSkinSectionReward, SOPlayerReward>();

  // Holds the rewards in file order until the loop has finished.
  std::vector<std::shared_ptr<SOPlayerReward>> read;
  std::set<std::string> ids;
  for (const engine::DataNode& r : file.Root()["allRewards"].Items()) {
    std::shared_ptr<SOPlayerReward> reward = Read(engine, assets, r);
    reward->id = r["id"].String();
    // Saved lists name rewards by id: each id stands once, for good.
    if (reward->id.empty()) r["id"].Fail("a non-empty id");
    // The insert reports false for an id already in the set, so the second entry with the same id
    // is the one that fails.
    if (!ids.insert(reward->id).second) r["id"].Fail("an id not used by another reward");
    reward->rewardSprite = r["rewardSprite"].String();
    engine::CheckSpriteId(assets, r["rewardSprite"]);
    // A missing rank counts as 0, the same as "Common". The position is cast straight to ItemRank,
    // so this list must keep the order of the enum's values.
    reward->rewardRank = static_cast<ItemRank>(r.Has("rewardRank") ? r["rewardRank"].Enum({"Common", "Rare", "Epic", "Legendary"}) : 0);
    read.push_back(std::move(reward));
  }
  // Register only once the whole file has read cleanly.
  for (const auto& reward : read) Register(assets, reward);
}

// Null entries are skipped; order and repeated rewards are kept, so a reward held twice is saved
// twice.
void SaveRewardList(engine::SaveStore& store, std::string_view key,
                    const std::vector<std::shared_ptr<SOPlayerReward>>& rewards) {
  std::vector<std::string> ids;
  for (const auto& reward : rewards)
    if (reward) ids.push_back(reward->id);
  store.Save(key, ids);
}

std::vector<std::shared_ptr<SOPlayerReward>> LoadRewardList(engine::SaveStore& store, const engine::AssetRegistry& assets,
                                                            std::string_view key) {
  std::vector<std::shared_ptr<SOPlayerReward>> out;
  // A key with nothing saved gives an empty list. The stored ids are not rewritten here, so a
  // dropped id warns again on each load until the list is saved anew.
  for (const std::string& id : store.Load(key, std::vector<std::string>{})) {
    if (auto reward = assets.Find<SOPlayerReward>(id))
      out.push_back(std::move(reward));
    else
      engine::Log::PrintWarning("save " + std::string(key) + ": no reward '" + id + "' any more; left out");
  }
  return out;
}
