#include "services/UIDailyGemAd.h"

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "core/RewardDisplayInfo.h"
#include "services/AdGemReward.h"

void UIDailyGemAd::RewardGems() {
  UIShopManager* shop = shopManager.Get();
  // Tested at the moment of the press: the day's two are taken.
  if (shop && !shop->CanTakeDailyGems()) return;
  {
    // The gems and the day's count are kept together or not at all.
    engine::SaveStore::Batch batch(GetEngine().save());
    FireEvent(onGemReward, engine::Box(gemCount));
    if (shop) shop->DailyAdGemWatched();
  }
  FireEvent(onRewardReceived, engine::Box(RewardDisplayInfo{gemIcon, std::to_string(gemCount) + " Gems"}));
}
