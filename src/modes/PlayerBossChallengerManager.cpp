/*
 * Keeps the damage challenge's period state in step with the save store. Load fills the fields,
 * then a once-a-second check compares the clock with challengeResetDate. When that date has come,
 * ChallengeTimerReached keeps a result that reached a tier and hands over to StartChallenge, which
 * resets best damage, tickets and date and redraws the challenge window if one exists. Between
 * resets, the UI spends tickets and reports damage through small methods that change the field and
 * save it at once.
 */
#include "modes/PlayerBossChallengerManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/save/SaveStore.h"
#include "modes/DamageText.h"
#include "modes/UIDamageChallengeManager.h"
#include "profile/PlayerManager.h"
#include "rewards/RewardData.h"

void PlayerBossChallengerManager::OnCreate() {
  if (auto database = GetEngine().assets().Find<SODamageChallengeDatabase>(SODamageChallengeDatabase::kAssetId))
    bossChallengeDatas = database->bossChallengeDatas;
  Load();
}

// The database must be read before the first period check, because GetCurrentChallengeData looks
// only at bossChallengeDatas. Missing keys fall back to a fresh profile: full tickets, no damage,
// no recorded result.
void PlayerBossChallengerManager::Load() {
  engine::SaveStore& store = GetEngine().save();
  entryTickets = store.Load(kEntryTicketsKey, kTicketsPerPeriod);
  if (store.KeyExists(kChallengeResetDateKey)) {
    // A value that no longer reads is set aside with a warning; the first date stands in for it.
    challengeResetDate = store.Load(kChallengeResetDateKey, InitializeChallengeDate());
  } else {
    challengeResetDate = InitializeChallengeDate();
    // Saved at once so that the next launch reads the same date instead of working out a new one
    // from its own day.
    store.Save(kChallengeResetDateKey, challengeResetDate);
  }
  currentHighestDamage = store.Load(kCurrentHighestDamageKey, 0.0);
  hasRecordedChallengeData = store.Load(kHasRecordedChallengeDataKey, false);
  recordedDamage = store.Load(kRecordedDamageKey, 0.0);
  rewardsToGive = LoadRewardList(store, GetEngine().assets(), kRewardsToGiveKey);
}

void PlayerBossChallengerManager::OnFrame() {
  CheckChallengeTime();
  // A debug aid: only with the debug window's switch on, never in a player's normal game.
  const PlayerManager* profile = PlayerManager::instance.Get();
  if (profile && profile->hasTimescaleCheat && GetEngine().input().GetKeyDown(kDebugEndKey)) ChallengeTimerReached();
}

// Adds up frame time and looks at the clock only after a full second. The counter goes back to
// zero rather than down by one, so the rest is dropped. If several periods passed while the game
// was closed, one check still starts just one new period, counted from now.
void PlayerBossChallengerManager::CheckChallengeTime() {
  timeCounter += GetEngine().time().deltaTime();
  if (timeCounter < 1.0f) return;
  if (GetEngine().clock().Now() >= challengeResetDate) ChallengeTimerReached();
  timeCounter = 0.0f;
}

void PlayerBossChallengerManager::ChallengeTimerReached() {
  // The result must be taken before StartChallenge, which sets currentHighestDamage to 0. A period
  // that reached no tier skips the block and leaves an earlier unclaimed result as it was.
  const std::shared_ptr<SOBossDamageChallengeData> data = GetCurrentChallengeData();
  if (currentHighestDamage > 0.0 && data && data->GetTierReached(currentHighestDamage)) {
    hasRecordedChallengeData = true;
    recordedDamage = currentHighestDamage;
    engine::SaveStore& store = GetEngine().save();
    engine::SaveStore::Batch batch(store);
    store.Save(kHasRecordedChallengeDataKey, true);
    store.Save(kRecordedDamageKey, recordedDamage);
    SaveRewardList(store, kRewardsToGiveKey, rewardsToGive);
  }
  StartChallenge();
}

void PlayerBossChallengerManager::StartChallenge() {
  currentHighestDamage = 0.0;
  entryTickets = kTicketsPerPeriod;
  const engine::DateTime now = GetEngine().clock().Now();
  // The target is never today's weekday, so the new date lies three or four days ahead when a
  // period starts on a reset day. From Wednesday (3) it is Sunday, 4 days on; from Sunday (0) it
  // is Wednesday, 3 days on. A zero-day step would make the period end at the next check.
  const int today = now.DayOfWeek();
  const DayOfWeek target = today <= static_cast<int>(DayOfWeek::Tuesday) ? DayOfWeek::Wednesday : DayOfWeek::Sunday;
  challengeResetDate = GetNextWeekday(now, target);
  {
    engine::SaveStore& store = GetEngine().save();
    engine::SaveStore::Batch batch(store);
    store.Save(kEntryTicketsKey, entryTickets);
    store.Save(kCurrentHighestDamageKey, currentHighestDamage);
    store.Save(kChallengeResetDateKey, challengeResetDate);
  }
  // The window exists only with the home scene, so elsewhere the new period starts without a
  // redraw.
  if (UIDamageChallengeManager* window = UIDamageChallengeManager::instance.Get())
    window->SetChallengeScreen(static_cast<int>(currentLeague), GetCurrentChallengeData(), currentHighestDamage, entryTickets);
}

engine::DateTime PlayerBossChallengerManager::GetNextWeekday(engine::DateTime start, DayOfWeek day) {
  // Adding 7 before the remainder keeps the count between 0 and 6. Friday (5) to Sunday (0) gives
  // (0 - 5 + 7) % 7 = 2 days, and a matching day gives 0.
  const int days = (static_cast<int>(day) - start.DayOfWeek() + 7) % 7;
  return start + engine::TimeSpan{days * engine::TimeSpan::kTicksPerDay};
}

engine::DateTime PlayerBossChallengerManager::InitializeChallengeDate() const {
  const engine::DateTime now = GetEngine().clock().Now();
  const int today = now.DayOfWeek();
  DayOfWeek target = DayOfWeek::Sunday;
  if (today >= static_cast<int>(DayOfWeek::Monday) && today <= static_cast<int>(DayOfWeek::Wednesday)) target = DayOfWeek::Wednesday;
  return GetNextWeekday(now, target);
}

void PlayerBossChallengerManager::UseEntryTicket() {
  --entryTickets;
  GetEngine().save().Save(kEntryTicketsKey, entryTickets);
}

void PlayerBossChallengerManager::RecordHighestDamage(double damage) {
  // Written as a negated comparison so that a NaN is turned away too, along with equal and lower
  // damage.
  if (!(damage > currentHighestDamage)) return;
  currentHighestDamage = damage;
  GetEngine().save().Save(kCurrentHighestDamageKey, currentHighestDamage);
}

std::shared_ptr<SOBossDamageChallengeData> PlayerBossChallengerManager::GetCurrentChallengeData() const {
  const auto index = static_cast<size_t>(currentLeague);
  return index < bossChallengeDatas.size() ? bossChallengeDatas[index] : nullptr;
}

std::string PlayerBossChallengerManager::GetRecordedDamageString() const { return DamageText(recordedDamage); }

void PlayerBossChallengerManager::SetRewardClaimed() {
  hasRecordedChallengeData = false;
  recordedDamage = 0.0;
  rewardsToGive.clear();
  engine::SaveStore& store = GetEngine().save();
  engine::SaveStore::Batch batch(store);
  store.Save(kHasRecordedChallengeDataKey, false);
  store.Save(kRecordedDamageKey, recordedDamage);
  SaveRewardList(store, kRewardsToGiveKey, rewardsToGive);
}
