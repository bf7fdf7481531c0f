/*
 * Carries out each reward kind's grant and builds the titles that depend on an amount or index.
 * Currency rewards call the profile's wallet directly, while the others fire the event stored in
 * the reward and leave the unlock to whoever answers it. The event fields must therefore be set
 * before GiveReward is called.
 */
#include "rewards/PlayerRewards.h"

#include "engine/event/Box.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "skins/PlayerSkinManager.h"
#include "skins/SkinInfo.h"

namespace {

// The wallet of the live profile root, or null (a scene started on its own has none).
PlayerCurrencyManager* Wallet() {
  // Looked up on each grant, so no pointer to a wallet is kept between scenes.
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

}  // namespace

void SOPlayerRubyReward::GiveReward() {
  if (PlayerCurrencyManager* wallet = Wallet()) wallet->OnRubiesRewarded(engine::Box(currencyRewardAmount));
}

std::string SOPlayerRubyReward::GetRewardTitle() const { return std::to_string(currencyRewardAmount) + " Rubies"; }

void SOPlayerGemReward::GiveReward() {
  if (PlayerCurrencyManager* wallet = Wallet()) wallet->OnGemsRewarded(engine::Box(currencyRewardAmount));
}

std::string SOPlayerGemReward::GetRewardTitle() const { return std::to_string(currencyRewardAmount) + " Gems"; }

void SOPlayerCoreReward::GiveReward() {
  if (PlayerCurrencyManager* wallet = Wallet()) wallet->OnCoresRewarded(engine::Box(currencyRewardAmount));
}

std::string SOPlayerCoreReward::GetRewardTitle() const { return engine::Format("{0} Cores", currencyRewardAmount); }

// The payload keeps the index from 0; just the title adds one.
void SOPlayerDifficultyTierReward::GiveReward() { FireEvent(onDifficultyTierUnlocked, engine::Box(tierIndex)); }

std::string SOPlayerDifficultyTierReward::GetRewardTitle() const { return engine::Format("Unlock Tier {0}", tierIndex + 1); }

void SOPlayerResearchReward::GiveReward() { FireEvent(onResearchUnlocked, engine::Box(true)); }

void SOPlayerDamageChallengeReward::GiveReward() { FireEvent(onDamageChallengeReward, engine::Box(true)); }

void SOPlayerSkinReward::GiveReward() {
  // The variant 0 sent here is the same one IsOwned asks about, so the two must change together.
  FireEvent(onPlayerSkinUnlock, engine::Box(std::make_shared<SkinInfo>(skinID, 0)));
}

bool SOPlayerSkinReward::IsOwned() const {
  // Without a skin manager the reward counts as not owned.
  const PlayerSkinManager* skins = PlayerSkinManager::instance.Get();
  return skins && skins->IsSkinUnlocked(skinID, 0);
}

void SOPlayerSkinSectionReward::GiveReward() { FireEvent(onSkinSectionUnlocked); }
