#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "modes/DamageChallengeData.h"

class SOPlayerReward;

// Weekdays as the calendar counts them, Sunday first.
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// The damage challenge of the profile: periods that end on Wednesdays and Sundays, two entry tickets
// a period, the period's best damage, the league and a finished period's result still to hand out.
// Lives under the profile root in every scene; once a scaled second it tests whether the period has
// ended (K ends it at once, a debug aid that needs the debug window's switch on).
class PlayerBossChallengerManager : public engine::Component {
 public:
  static constexpr const char* kEntryTicketsKey = "entry-tickets";
  static constexpr const char* kChallengeResetDateKey = "challenge-reset-date";
  static constexpr const char* kCurrentHighestDamageKey = "current-highest-damage";
  static constexpr const char* kHasRecordedChallengeDataKey = "has-recorded-challenge-data";
  static constexpr const char* kRecordedDamageKey = "recorded-damage";
  static constexpr const char* kRewardsToGiveKey = "rewards-to-give";
  static constexpr int kTicketsPerPeriod = 2;
  static constexpr int kDebugEndKey = 'K';

  int entryTickets = kTicketsPerPeriod;
  ChallengeLeague currentLeague = ChallengeLeague::Bronze;  // not saved; nothing changes it yet
  double currentHighestDamage = 0.0;
  engine::DateTime challengeResetDate{};
  float timeCounter = 0.0f;
  std::vector<std::shared_ptr<SOBossDamageChallengeData>> bossChallengeDatas;  // by league value
  bool hasRecordedChallengeData = false;
  double recordedDamage = 0.0;
  std::vector<std::shared_ptr<SOPlayerReward>> rewardsToGive;
  std::shared_ptr<GameEvent> onPlayerReward;  // nothing fires it yet

  // One ticket less, saved; callers test the count.
  void UseEntryTicket();
  // Keeps the period's best: saved only when `damage` beats it.
  void RecordHighestDamage(double damage);
  // The current league's milestones (null when the data has no entry for it).
  std::shared_ptr<SOBossDamageChallengeData> GetCurrentChallengeData() const;
  // The recorded damage as the nearest whole number, e.g. "1235" for 1234.5.
  std::string GetRecordedDamageString() const;
  // Clears the handed-out result; its three keys in one save batch.
  void SetRewardClaimed();
  void Load();

  // `start` moved forward to the next `day` (start itself when it falls on that day), time kept.
  static engine::DateTime GetNextWeekday(engine::DateTime start, DayOfWeek day);

  // The period's end: records a result when the best damage reached a milestone, then starts the
  // next period.
  void ChallengeTimerReached();
  // A new period from now: tickets back to 2, best damage 0, ending on the next Wednesday (from
  // Sunday to Tuesday) or Sunday (from Wednesday to Saturday) at this time of day.
  void StartChallenge();
  // The first reset date of a new save: today when it is Sunday or Wednesday (the first check then
  // starts a regular period), else the next Wednesday or Sunday.
  engine::DateTime InitializeChallengeDate() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void CheckChallengeTime();
};
