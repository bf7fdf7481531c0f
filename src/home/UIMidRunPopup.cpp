/*
 * Shows what the interrupted run holds and carries out the player's answer. SetPopup takes the
 * stage, coins and rubies from the save and the tier from the profile. Continuing marks the
 * profile for a restore and goes through the loading scene, while cancelling pays the rubies,
 * clears the mark and stays at home.
 */
#include "home/UIMidRunPopup.h"

#include <string>

#include "core/UiRefs.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Format.h"
#include "profile/MidRunValues.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "profile/ProfileKeys.h"

using ui_refs::SetText;

void UIMidRunPopup::SetPopup() {
  engine::SaveStore& store = GetEngine().save();
  const PlayerManager* root = PlayerManager::instance.Get();
  // The profile's count is preferred; the saved one stands in when there is no profile.
  const int used = root ? root->numTimesLoaded : store.Load(kNumTimesLoadedKey, 0);
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  SetText(tierText, std::to_string((tracked ? tracked->currentTierSelected : 0) + 1));
  SetText(stageText, std::to_string(LoadMidRunStage(store, GetEngine().assets())));
  SetText(coinsText, "<sprite name=\"coin\"> " + std::to_string(engine::TruncToInt(LoadMidRunCoins(store, 0.0f))));
  // CancelClicked truncates the same saved value in the same way, so the amount shown is the
  // amount paid: 12.9 shows and pays 12.
  SetText(rubiesText, "<sprite name=\"ruby\"> " + std::to_string(engine::TruncToInt(LoadMidRunRubies(store))));
  const int left = engine::SaturatingSub(kMaxLoads, used);
  SetText(loadsRemaining, engine::Format("{0} loads remaining this run.", left));
  // The two rows exclude each other: after 9 loads one is left and continuing is offered, after 10
  // none is and the other row shows.
  if (auto* row = loadsRemainingBtnContainer.Get()) row->SetActive(left >= 1);
  if (auto* row = noLoadsBtnContainer.Get()) row->SetActive(left < 1);
  gameObject().SetActive(true);
}

void UIMidRunPopup::ContinueClicked() {
  if (PlayerManager* profile = PlayerManager::instance.Get()) {
    profile->SetIsMidRun(true);
    // Counted when the resume is chosen, not when the run has been restored.
    profile->AddLoadedCount();
    profile->isLoadingRun = true;
    profile->sceneToLoad = "GameplayScene";
  }
  GetEngine().LoadScene("LoadScene");
}

void UIMidRunPopup::CancelClicked() {
  engine::SaveStore& store = GetEngine().save();
  const int rubies = engine::TruncToInt(LoadMidRunRubies(store));
  if (PlayerManager* profile = PlayerManager::instance.Get()) {
    // Paid and cleared together: a crash between the two can neither pay twice nor lose the rubies.
    engine::SaveStore::Batch batch(store);
    if (PlayerCurrencyManager* wallet = profile->playerCurrencyManager.Get()) wallet->OnRubiesRewarded(engine::Box(rubies));
    profile->SetIsMidRun(false);
  }
  gameObject().SetActive(false);
}
