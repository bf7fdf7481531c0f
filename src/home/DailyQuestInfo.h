#pragma once
#include <algorithm>
#include <memory>

#include "engine/event/Box.h"
#include "home/SOQuest.h"

// What the quest panel shows of the current quest: the payload of "onDailyQuestUpdate".
class DailyQuestInfo : public engine::Boxable {
 public:
  DailyQuestInfo(std::shared_ptr<SOQuest> quest, int progress, int gemReward, int index, int finalReq)
      : quest(std::move(quest)), questProgress(std::min(progress, finalReq)), gemRewardNum(gemReward),
        dailyQuestIndex(index), finalReq(finalReq) {}

  std::shared_ptr<SOQuest> quest;
  int questProgress = 0;  // capped at the final goal
  int gemRewardNum = 0;
  int dailyQuestIndex = 0;  // 0..4 in today's five
  int finalReq = 0;         // the quest's final goal when the record was made
};
