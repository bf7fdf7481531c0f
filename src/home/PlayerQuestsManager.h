#pragma once
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/platform/DateTime.h"
#include "home/DailyQuestInfo.h"
#include "home/SOQuest.h"

// The daily quests, a profile manager: five quests drawn per calendar day (local clock), done one
// after the other. One listener counts the current quest's event; it is moved from event to event
// as the quests change. Progress lives in memory only. The day is looked at once per launch.
class PlayerQuestsManager : public engine::Component {
 public:
  static constexpr const char* kLastResetKey = "last-daily-quest-reset";
  static constexpr const char* kSelectedKey = "daily-selected-quest-indexs";
  static constexpr const char* kIndexKey = "daily-quest-index";
  static constexpr int kMinRunsCounted = 2;

  struct Def {
    engine::Ref<GameEventListener> dailyQuestEventListener{};  // its response: OnDailyQuestIncrement
    std::shared_ptr<SOQuestDatabase> dailyQuestDatabase{};
    std::shared_ptr<GameEvent> onDailyQuestUpdate{};
    std::shared_ptr<GameEvent> onGemReward{};
  };
  explicit PlayerQuestsManager(Def def)
      : dailyQuestEventListener(def.dailyQuestEventListener), dailyQuestDatabase(std::move(def.dailyQuestDatabase)),
        onDailyQuestUpdate(std::move(def.onDailyQuestUpdate)), onGemReward(std::move(def.onGemReward)) {}

  engine::Ref<GameEventListener> dailyQuestEventListener;
  std::shared_ptr<SOQuestDatabase> dailyQuestDatabase;
  std::vector<int> selectedQuestsIndex;
  int currentDailyQuestIndex = 0;  // 5: all done today
  int currentDailyQuestProgress = 0;
  engine::DateTime lastDailyQuestReset;
  std::shared_ptr<GameEvent> onDailyQuestUpdate;
  std::shared_ptr<GameEvent> onGemReward;

  void CheckDailyQuestReset();
  void SetDailyQuest(int questIndex);
  void FireQuestInfo();
  // The listener's response: a boxed double adds its whole part, any other payload adds 1.
  void OnDailyQuestIncrement(const engine::Box& data);
  // The claim: pays the gems and moves on, in one save batch.
  void OnDailyQuestReward();

  // The current quest, or null when the selection is empty.
  std::shared_ptr<SOQuest> CurrentQuest() const;
  static int GemReward() { return 5 * ProfileHighestTierIndex() + 5; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetDailyQuests();
  std::shared_ptr<DailyQuestInfo> CreateCurrentQuestInfo() const;
  void Listen(bool on);
  bool created_ = false;
};
