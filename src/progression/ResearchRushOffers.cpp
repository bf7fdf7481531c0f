/*
 * Keeps the daily count of ad rushes in the save store. DailyCheck has to run first, since it
 * fills the in-memory count that RushWithAd tests; RushWithAd then hands RushAdWatched to the
 * manager as a callback.
 */
#include "progression/ResearchRushOffers.h"

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "progression/PlayerResearchManager.h"

void ResearchRushOffers::DailyCheck() {
  engine::Engine& engine = engine::Engine::Current();
  engine::SaveStore& store = engine.save();
  const engine::DateTime now = engine.clock().Now();
  // With nothing stored yet, now stands in for the last date, so a first check is not taken for a
  // later day.
  lastDailyCheck = store.Load(kLastRushResearchDailyCheckKey, now);
  rushAdsWatched = store.Load<int32_t>(kRushAdsWatchedKey, 0);
  engine::SaveStore::Batch batch(store);
  if (now.Date() > lastDailyCheck.Date()) {
    rushAdsWatched = 0;
    store.Save<int32_t>(kRushAdsWatchedKey, 0);
  }
  store.Save(kLastRushResearchDailyCheckKey, now);
}

void ResearchRushOffers::RushAdWatched() {
  rushAdsWatched = engine::SaturatingAdd(rushAdsWatched, 1);
  engine::Engine::Current().save().Save<int32_t>(kRushAdsWatchedKey, rushAdsWatched);
}

bool ResearchRushOffers::RushWithAd(PlayerResearchManager& manager, int slot) {
  if (!CanRushWithAd()) return false;
  return manager.CompleteSlot(slot, [this] { RushAdWatched(); });
}
