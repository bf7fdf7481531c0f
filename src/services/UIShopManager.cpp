/*
 * Keeps the count of watched gem ads in the save and shows it on the button and its dot. Enabling
 * the shop reloads the count and starts it over when the day has passed; a watch stores its time
 * and the new count, then refreshes the button.
 */
#include "services/UIShopManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "services/AdGemReward.h"

void UIShopManager::RewardGems(int gemsToReward) {
  FireGemReward(onGemsPurchased, onRewardReceived, gemSprite, gemsToReward);
}

void UIShopManager::DailyAdGemWatched() {
  engine::SaveStore& store = GetEngine().save();
  store.Save(kLastShopGemAdWatchedKey, GetEngine().clock().Now());
  ++numAdsWatched;
  store.Save<int32_t>(kDailyGemAdsWatchedKey, numAdsWatched);
  CheckDailyAdsWatched();
}

void UIShopManager::CheckAdBtns() {
  engine::SaveStore& store = GetEngine().save();
  const engine::DateTime last = store.Load(kLastShopGemAdWatchedKey, engine::DateTime{});
  numAdsWatched = store.Load<int32_t>(kDailyGemAdsWatchedKey, 0);
  // A watch on Monday at 21:00 gives Monday 08:00 as the base, so the count clears once Tuesday
  // 08:00 has passed.
  const engine::DateTime base = last.Date().AddHours(kResetHour);
  // Strictly more than a day after 08:00 of the last watch's day.
  if ((GetEngine().clock().Now() - base).TotalHours() > 24.0) {
    numAdsWatched = 0;
    store.Save<int32_t>(kDailyGemAdsWatchedKey, 0);
  }
  CheckDailyAdsWatched();
}

void UIShopManager::CheckDailyAdsWatched() {
  const bool done = numAdsWatched >= kDailyGemAds;
  if (engine::GameObject* dot = dailyGemNotificationDot.Get()) dot->SetActive(!done);
  engine::ui::Button* button = dailyGemAdBtn.Get();
  if (!button) return;
  button->interactable = !done;
  // With one watched this reads "FREE 1/2"; the min keeps a negative stored count from showing
  // more than 2.
  if (auto* label = button->gameObject().GetComponentInChildren<engine::ui::Text>(true))
    // Counts what is left today, so a fresh day reads as both offers still there.
    label->text = done ? std::string("TMRW") : "FREE " + std::to_string(std::min(kDailyGemAds, kDailyGemAds - numAdsWatched)) + "/2";
}
