/*
 * Keeps the coins and rubies of the current run and announces their totals. OnCreate loads the
 * saved balances or sets the starting coins, and OnFirstFrame publishes the coin total. After
 * that, boxed amounts pass through ChangeCoins and ChangeRubies, which stage income uses too, so
 * the refusal of gains after the tower's fall holds for it as well. SaveInventory writes the
 * balances that a resumed run reads back in OnCreate.
 */
#include "battle/CharacterInventory.h"

#include "battle/CharacterDefense.h"
#include "battle/CharacterStats.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/MidRunValues.h"
#include "profile/PlayerManager.h"
#include "profile/ProfileKeys.h"
#include "progression/SOResearch.h"

engine::Ref<CharacterInventory> CharacterInventory::instance;

namespace {
float FinalValue(const CharacterStats::Record& slot) { return slot ? slot->finalStat : 0.0f; }

// The fall saved the run's result; what the battle pays after it would show but never be paid.
bool IsGainAfterFall(float amount) { return amount > 0.0f && CharacterDefense::HasFallen(); }
}  // namespace

void CharacterInventory::OnCreate() {
  instance = this;
  tempRubyBoost = 1.0f;

  const PlayerManager* profile = PlayerManager::instance.Get();
  // Without a profile the run counts as a new one.
  if (profile && profile->isLoadingRun) {
    engine::Log::PrintDebug("PlayerManager Is Loading Run");
    engine::SaveStore& store = GetEngine().save();
    // Coins never saved fall back to the starting value itself, not its whole part.
    playerCoins = LoadMidRunCoins(store, StartingCoinValue());
    playerRubies = LoadMidRunRubies(store);
  } else {
    engine::Log::PrintDebug("PlayerManager Is Not Loading Run");
    // A new run starts with whole coins: a research value of 12.7 gives 12. Rubies keep their
    // initial 0.
    playerCoins = static_cast<float>(engine::TruncToInt(StartingCoinValue()));
  }
}

void CharacterInventory::OnDestroyed() {
  if (instance == this) instance.Reset();
}

float CharacterInventory::StartingCoinValue() const {
  return extraStartingCoinResearch ? extraStartingCoinResearch->GetFinalValue() : 0.0f;
}

// Sent in the first frame rather than in OnCreate, where the balance is still being set up. The
// ruby total is not announced here.
void CharacterInventory::OnFirstFrame() { FireEvent(onPlayerCoinChanged, engine::Box(playerCoins)); }

void CharacterInventory::OnFrame() {
  if (!hasTempRubyBoost) return;
  // Real seconds while the game runs: game speed does not shorten the boost, a pause stops it.
  const engine::Time& time = GetEngine().time();
  if (time.timeScale() <= 0.0f) return;
  tempRubyBoostCooldown -= time.RealTimeWhileUnpaused();
  if (tempRubyBoostCooldown <= 0.0f) {
    hasTempRubyBoost = false;
    tempRubyBoost = 1.0f;
  }
}

void CharacterInventory::ChangeCoins(const engine::Box& data) {
  // The boxed type picks the branch, and a box holding neither int nor float is ignored. The fall
  // check concerns amounts above zero, so spending still goes through after it.
  if (const int* whole = data.As<int>()) {
    if (IsGainAfterFall(static_cast<float>(*whole))) return;
    playerCoins += static_cast<float>(*whole);
    FireEvent(onPlayerCoinChanged, engine::Box(playerCoins));
    FireEvent(onPlayerRubiesChanged, engine::Box(playerRubies));
  } else if (const float* part = data.As<float>()) {
    if (IsGainAfterFall(*part)) return;
    playerCoins += *part;
    FireEvent(onPlayerCoinChanged, engine::Box(playerCoins));
  }
}

void CharacterInventory::ChangeRubies(const engine::Box& data) {
  // Both number types are brought to one float first, so the fall check and the event are written
  // once.
  float amount = 0.0f;
  if (const int* whole = data.As<int>()) {
    amount = static_cast<float>(*whole);
  } else if (const float* part = data.As<float>()) {
    amount = *part;
  } else {
    return;
  }
  if (IsGainAfterFall(amount)) return;
  playerRubies += amount;
  FireEvent(onPlayerRubiesChanged, engine::Box(playerRubies));
}

void CharacterInventory::StageNumIncreased(const engine::Box& data) {
  const int* stage = data.As<int>();
  // The first stage pays nothing, and neither does a box without an int.
  if (!stage || *stage < 2) return;
  if (const GameplayManager* controller = GameplayManager::instance.Get();
      controller && controller->isAnnouncingSavedStage())
    return;
  const CharacterStats* stats = CharacterStats::instance.Get();
  if (!stats) return;
  // Each income is cut to whole numbers by itself: 7.9 coins and 1.6 rubies pay 7 and 1. Because
  // the coin amount is boxed as an int, listeners get the old ruby total first and the new one
  // from the next call.
  ChangeCoins(engine::Box(engine::TruncToInt(FinalValue(stats->finalCoinPerStage))));
  ChangeRubies(engine::Box(engine::TruncToInt(FinalValue(stats->finalRubyPerStage))));
}

void CharacterInventory::StartTemp2xRubyBoost(const engine::Box& data) {
  const float* seconds = data.As<float>();
  if (!seconds) return;
  tempRubyBoost = 2.0f;
  hasTempRubyBoost = true;
  // Time is replaced, not added: a boost of 30 seconds started with 50 left runs for 30. The
  // factor stays 2 however often this is called.
  tempRubyBoostCooldown = *seconds;
}

void CharacterInventory::SaveInventory() {
  engine::SaveStore& store = GetEngine().save();
  // The batch must stay in scope across both saves, so that coins and rubies belong to the same
  // write.
  engine::SaveStore::Batch batch(store);
  store.Save(kMidRunCoinsKey, playerCoins);
  store.Save(kMidRunRubiesKey, playerRubies);
}
