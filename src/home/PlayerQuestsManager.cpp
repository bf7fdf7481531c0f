/*
 * Draws a set of quests for the day, works through it one quest at a time and keeps the selection,
 * index and reset time in the save store. Creation loads that state, then either draws a new set
 * or resumes the saved index, and binds the listener to the current quest's event. Each event adds
 * progress and is reported to the UI until the goal is reached and the listener is released.
 * Claiming pays the gems and steps to the next quest.
 */
#include "home/PlayerQuestsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

// A missing profile or missing stats count as 0 runs, which also stops quest progress from
// counting.
int TotalRuns() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  return tracked ? tracked->totalRuns : 0;
}

}  // namespace

void PlayerQuestsManager::OnCreate() {
  engine::SaveStore& store = GetEngine().save();
  lastDailyQuestReset = store.Load(kLastResetKey, engine::DateTime{});
  selectedQuestsIndex = store.Load(kSelectedKey, std::vector<int>{});
  // A saved index the quest list no longer has (the data shrank) makes the whole selection stale.
  const int count = dailyQuestDatabase ? static_cast<int>(dailyQuestDatabase->quests.size()) : 0;
  if (std::any_of(selectedQuestsIndex.begin(), selectedQuestsIndex.end(), [count](int i) { return i < 0 || i >= count; }))
    selectedQuestsIndex.clear();
  // Listen ignores calls until this is set, so an earlier OnEnable cannot bind a quest before the
  // selection is loaded and checked.
  created_ = true;
  CheckDailyQuestReset();
  Listen(true);
}

void PlayerQuestsManager::OnEnable() { Listen(true); }
void PlayerQuestsManager::OnDisable() { Listen(false); }

void PlayerQuestsManager::Listen(bool on) {
  GameEventListener* listener = dailyQuestEventListener.Get();
  if (!listener || !created_) return;
  const std::shared_ptr<SOQuest> quest = CurrentQuest();
  // The index needs its own test because CurrentQuest clamps it: with five quests and index 5 it
  // would still return the last one, and a finished day would go on listening.
  if (!on || !quest || currentDailyQuestIndex >= static_cast<int>(selectedQuestsIndex.size()) ||
      currentDailyQuestProgress >= quest->GetFinalReq()) {
    listener->SetGameEvent(nullptr);
    return;
  }
  // Creation and activation can both get here for the same quest; the comparison leaves an
  // existing binding alone.
  if (listener->gameEvent != quest->connectedGameEvent) listener->SetGameEvent(quest->connectedGameEvent);
}

void PlayerQuestsManager::CheckDailyQuestReset() {
  engine::Engine& engine = GetEngine();
  // Compares calendar dates, not elapsed hours: a reset at 23:50 and a launch at 00:10 are one day
  // apart. A clock set back gives a negative count and keeps the current set.
  const engine::TimeSpan days = engine.clock().Today() - lastDailyQuestReset.Date();
  int q = 0;
  if (days.Days() >= 1) {
    ResetDailyQuests();
  } else {
    q = engine.save().Load(kIndexKey, 0);
    currentDailyQuestIndex = q;
  }
  SetDailyQuest(q);
}

void PlayerQuestsManager::ResetDailyQuests() {
  engine::Engine& engine = GetEngine();
  engine::SaveStore& store = engine.save();
  engine::SaveStore::Batch batch(store);
  selectedQuestsIndex = dailyQuestDatabase ? dailyQuestDatabase->GetRandomDailyQuests(SOQuestDatabase::kDailyQuestCount)
                                           : std::vector<int>{};
  store.Save(kSelectedKey, selectedQuestsIndex);
  lastDailyQuestReset = engine.clock().Now();
  store.Save(kLastResetKey, lastDailyQuestReset);
  currentDailyQuestIndex = 0;
  store.Save(kIndexKey, 0);
}

std::shared_ptr<SOQuest> PlayerQuestsManager::CurrentQuest() const {
  if (!dailyQuestDatabase || selectedQuestsIndex.empty()) return nullptr;
  const int at = std::clamp(currentDailyQuestIndex, 0, static_cast<int>(selectedQuestsIndex.size()) - 1);
  const int quest = selectedQuestsIndex[static_cast<size_t>(at)];
  if (quest < 0 || quest >= static_cast<int>(dailyQuestDatabase->quests.size())) return nullptr;
  return dailyQuestDatabase->quests[static_cast<size_t>(quest)];
}

void PlayerQuestsManager::SetDailyQuest(int questIndex) {
  if (selectedQuestsIndex.empty()) {
    // The first quest's listener is bound by the activation that follows creation.
    ResetDailyQuests();
    return;
  }
  // Released first, so nothing stays bound when the list turns out to be finished.
  if (GameEventListener* listener = dailyQuestEventListener.Get()) listener->SetGameEvent(nullptr);
  currentDailyQuestIndex = questIndex;
  GetEngine().save().Save(kIndexKey, currentDailyQuestIndex);
  // All of today's quests done (a short list ends early rather than repeating its last quest).
  if (currentDailyQuestIndex >= static_cast<int>(selectedQuestsIndex.size())) {
    // An update without a payload means that no quest is left today.
    FireEvent(onDailyQuestUpdate);
    return;
  }
  currentDailyQuestProgress = 0;
  Listen(true);
  FireQuestInfo();
}

std::shared_ptr<DailyQuestInfo> PlayerQuestsManager::CreateCurrentQuestInfo() const {
  const std::shared_ptr<SOQuest> quest = CurrentQuest();
  if (!quest) return nullptr;
  return std::make_shared<DailyQuestInfo>(quest, currentDailyQuestProgress, GemReward(), currentDailyQuestIndex,
                                          quest->GetFinalReq());
}

void PlayerQuestsManager::FireQuestInfo() {
  if (currentDailyQuestIndex >= static_cast<int>(selectedQuestsIndex.size())) {
    FireEvent(onDailyQuestUpdate);
    return;
  }
  if (auto info = CreateCurrentQuestInfo()) FireEvent(onDailyQuestUpdate, engine::Box(info));
}

void PlayerQuestsManager::OnDailyQuestIncrement(const engine::Box& data) {
  if (TotalRuns() < kMinRunsCounted) return;
  const std::shared_ptr<SOQuest> quest = CurrentQuest();
  if (!quest) return;
  if (const double* amount = data.As<double>())
    currentDailyQuestProgress += static_cast<int>(std::trunc(*amount));
  else
    currentDailyQuestProgress += 1;
  // Reported before the goal test, so the step that completes the quest reaches the UI too.
  FireQuestInfo();
  if (currentDailyQuestProgress >= quest->GetFinalReq()) {
    if (GameEventListener* listener = dailyQuestEventListener.Get()) listener->SetGameEvent(nullptr);
  }
}

void PlayerQuestsManager::OnDailyQuestReward() {
  // The gems and the move to the next quest land together or not at all.
  engine::SaveStore::Batch batch(GetEngine().save());
  // The reward grows with the highest tier index: index 0 pays 5, index 2 pays 5 * 2 + 5 = 15.
  FireEvent(onGemReward, engine::Box(GemReward()));
  SetDailyQuest(currentDailyQuestIndex + 1);
}
