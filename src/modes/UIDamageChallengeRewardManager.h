#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class SOPlayerReward;

// The home scene's result window of a finished challenge period: grants each reward as it lays out
// its tile, then opens. The hub calls it inside the save batch that also clears the result.
class UIDamageChallengeRewardManager : public UIWindow {
 public:
  ObjectTemplate playerRewardContainerPrefab;  // a UIPlayerRewardContainer on its root
  engine::Ref<engine::ui::Text> damageDealtText;
  engine::Ref<engine::GameObject> playerRewardsTransform;

  void SetWindow(const std::string& damageDealt, const std::vector<std::shared_ptr<SOPlayerReward>>& rewards);

 private:
  std::vector<engine::Ref<engine::GameObject>> tiles_;  // of the last result shown
};
