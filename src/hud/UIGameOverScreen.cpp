/*
 * Shows a finished run's result, records it and pays its rubies. SetScreen does all of this in one
 * save batch, using the saved result when there is one and the live run otherwise. rubiesGained
 * then links the payout, the displayed number and the optional bonus, which adds half of it. The
 * two exit buttons store the next scene's name in the profile and go through "LoadScene".
 */
#include "hud/UIGameOverScreen.h"

#include <algorithm>
#include <optional>

#include "battle/CharacterInventory.h"
#include "battle/GameplayManager.h"
#include "core/SharedFrameScene.h"
#include "core/UiRefs.h"
#include "engine/core/Engine.h"
#include "engine/event/Box.h"
#include "engine/math/Numeric.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

using ui_refs::SetText;

// A saved result wins over the live run. Live rubies are cut to whole numbers and never fall below
// zero: 12.9 gives 12 and -3 gives 0. Without a controller or a wallet, that value keeps its
// default.
FinishedRunResult UIGameOverScreen::CurrentResult() const {
  if (std::optional<FinishedRunResult> saved = LoadFinishedRun(GetEngine().save())) return *saved;
  FinishedRunResult live;
  if (const auto* controller = GameplayManager::instance.Get()) live.stage = controller->stageNum();
  // A payout never takes rubies away.
  if (const auto* wallet = CharacterInventory::instance.Get())
    live.rubies = std::max(engine::TruncToInt(wallet->playerRubies), int32_t{0});
  return live;
}

void UIGameOverScreen::SetScreen() {
  gameObject().SetActive(true);
  // Cleared with each showing, so every result can earn the bonus once.
  hasTakenRubyBonus = false;
  if (auto* offer = rubyBonusOffer.Get()) offer->SetActive(true);

  engine::SaveStore& store = GetEngine().save();
  const FinishedRunResult result = CurrentResult();
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;

  // A run's end is a quiet moment to fold the journal back into the file (off this thread); the
  // payout batch below syncs on its own.
  store.RequestCheckpoint();
  // Recording, counting, paying and clearing the saved result land together or not at all.
  engine::SaveStore::Batch batch(store);
  // Comes before the best stage is read below, so that the text includes a record set by this run.
  if (tracked) tracked->SetHighestStageReached(result.stage);
  const int tier = tracked ? tracked->currentTierSelected : 0;
  SetText(difficultyTierText, engine::Format("Tier {0}", tier + 1));
  SetText(stageReachedText, engine::Format("Stage {0}", result.stage));
  // The run's own stage stands in when there are no tracked stats or the tier is outside the list.
  int highest = result.stage;
  if (tracked && tier >= 0 && tier < static_cast<int>(tracked->highestStageReached.size()))
    highest = tracked->highestStageReached[static_cast<size_t>(tier)];
  SetText(highestStageText, engine::Format("Stage {0}", highest));
  // Has to run before the payout, which uses rubiesGained, and before the saved result is cleared,
  // because it reads that result again through CurrentResult.
  SetRubiesGained();
  if (tracked) tracked->IncreaseTotalRuns();
  if (profile)
    if (auto* wallet = profile->playerCurrencyManager.Get()) wallet->OnRubiesRewarded(engine::Box(rubiesGained));
  // Still inside the batch. Left in place, the saved result would be found and paid again.
  ClearFinishedRun(store);
  PlayUISound("GameOver");
}

void UIGameOverScreen::SetRubiesGained() {
  rubiesGained = CurrentResult().rubies;
  ShowRubies();
}

void UIGameOverScreen::RewardRubyAdBonus() {
  // A repeated reward call stops here, before anything is paid.
  if (hasTakenRubyBonus) return;
  hasTakenRubyBonus = true;
  // Whole-number division rounds down: 25 rubies give a bonus of 12 and a shown total of 37, and a
  // single ruby gives none.
  const int32_t bonus = rubiesGained / 2;
  if (PlayerManager* profile = PlayerManager::instance.Get())
    if (auto* wallet = profile->playerCurrencyManager.Get()) wallet->OnRubiesRewarded(engine::Box(bonus));
  // Stops at the largest 32-bit value instead of overflowing. Only the bonus goes to the wallet
  // above, since the base amount was paid in SetScreen.
  rubiesGained = engine::SaturatingAdd(rubiesGained, bonus);
  ShowRubies();
  if (auto* offer = rubyBonusOffer.Get()) offer->SetActive(false);
  PlayUISound("Reward");
}

// The scene name and both run flags are set before the load starts. Without a profile the load
// still happens, but no target is stored.
void UIGameOverScreen::RetryBtnClicked() {
  if (PlayerManager* profile = PlayerManager::instance.Get()) {
    profile->SetSceneToLoad("GameplayScene");
    // As the home start button does: the new run can be resumed, and it restores no saved run.
    profile->SetIsMidRun(true);
    profile->SetIsLoadingRun(false);
  }
  GetEngine().LoadScene("LoadScene");
}

// Unlike Retry, leaves the profile's run flags as they are, since no new run starts.
void UIGameOverScreen::HomeBtnClicked() {
  if (PlayerManager* profile = PlayerManager::instance.Get()) profile->SetSceneToLoad("HomeScene");
  GetEngine().LoadScene("LoadScene");
}

void UIGameOverScreen::ShowRubies() { SetText(rubiesGainedText, engine::Format("<sprite=2> {0}", rubiesGained)); }
