#include "profile/PlayerManager.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"
#include "engine/services/SocialPlatformService.h"
#include "profile/PlayerTrackedStats.h"
#include "profile/ProfileKeys.h"
#include "progression/UpgradeGameplayData.h"
#include "skins/PlayerSkinManager.h"

namespace {
constexpr int kTargetFrameRate = 60;
}  // namespace

void PlayerManager::OnCreate() {
  engine::Engine& engine = GetEngine();
  if (!ClaimInstance()) {
    // A later copy from a later visit of "LoadScene": it goes with its managers before any of them
    // is created, so nothing is loaded, saved or counted twice.
    engine.time().SetTargetFrameRate(kTargetFrameRate);
    return;
  }
  sceneToLoad = "HomeScene";
  engine.KeepAcrossScenes(gameObject());
  // Started once per run, by the first copy; nothing waits for it.
  if (const auto& social = engine.services().social) social->Initialise();

  engine::SaveStore& store = engine.save();
  isMidRun = store.Load(kIsMidRunKey, false);
  numTimesLoaded = store.LoadInRange(kNumTimesLoadedKey, 0, 0, std::numeric_limits<int>::max());
  // Drawn at every creation, before the lookup; kept from the first draw on so it stays the
  // player's seed (the ultra-weapon offer depends on it).
  const int drawn = engine::Random::Global().Range(kMinSeed, kMaxSeed);
  if (store.KeyExists(kPlayerSeedKey)) {
    playerSeed = store.Load(kPlayerSeedKey, drawn);
  } else {
    playerSeed = drawn;
    store.Save(kPlayerSeedKey, playerSeed);
  }
  engine.time().SetTargetFrameRate(kTargetFrameRate);
}

void PlayerManager::SetIsMidRun(bool midRun) {
  isMidRun = midRun;
  engine::SaveStore& store = GetEngine().save();
  engine::SaveStore::Batch batch(store);
  if (!midRun) {
    ResetNumTimesLoaded();
    store.Save(kMidRunCoinsKey, 0.0f);
    store.Save(kMidRunRubiesKey, 0.0f);
    store.Save(kMidRunStageNumKey, 1);
    store.Save(kMidRunUpgradeLevelsKey, StoredUpgradeLevels{});
  }
  store.Save(kIsMidRunKey, midRun);
}

void PlayerManager::AddLoadedCount() {
  numTimesLoaded = engine::SaturatingAdd(numTimesLoaded, 1);
  GetEngine().save().Save(kNumTimesLoadedKey, numTimesLoaded);
}

void PlayerManager::ResetNumTimesLoaded() {
  numTimesLoaded = 0;
  GetEngine().save().Save(kNumTimesLoadedKey, numTimesLoaded);
}

float PlayerManager::GetTotalRubyBonus() const {
  const PlayerTrackedStats* stats = playerTrackedStats.Get();
  const float tierFactor = stats ? stats->GetTierRubyMultiplier() : 1.0f;
  float bonus = 6.0f * tierFactor;
  if (stats && stats->isSkinSectionUnlocked) bonus *= OwnedSkinRubyMultiplier();
  return bonus;
}

float PlayerManager::OwnedSkinRubyMultiplier() const {
  const PlayerSkinManager* skins = playerSkinManager.Get();
  return skins ? skins->GetOwnedSkinRubyMultiplier() : 1.0f;
}
