#pragma once
#include "engine/core/GameObject.h"
#include "engine/event/ResponseList.h"
#include "engine/ui/Text.h"
#include "services/AdDisplayType.h"

// A reward offer: the button it sits on pays the offer's reward methods, in list order, at once.
// Every reward offer of the game goes through one of these:
//   auto& offer = button.gameObject().AddComponent<RewardedAdContainer>();
//   offer.onRewardEvents.Add(&wheel, &UIChanceWheelManager::OnAdSpinCompleted);
//   button.onClick.Add(&offer, &RewardedAdContainer::OnWatchAdBtnClicked);
class RewardedAdContainer : public engine::Component {
 public:
  int gemsToReward = 0;
  engine::Ref<engine::ui::Text> gemRewardText;
  AdDisplayType displayType = AdDisplayType::Gem;
  engine::ResponseList<> onClickedEvents;
  engine::ResponseList<> onRewardEvents;

  // The button's handler: no cooldown or count here, the reward methods keep their own limits.
  void OnWatchAdBtnClicked() { onRewardEvents.Invoke(); }
  // The ad manager's completion of this offer.
  void OnAdCompleted() { onRewardEvents.Invoke(); }
};
