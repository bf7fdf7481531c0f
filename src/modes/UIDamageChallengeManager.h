#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/DungeonData.h"

class SOBossDamageChallengeData;

// One milestone row of the challenge window: the damage the milestone asks for. Its rewards stay
// empty, as no milestone pays yet.
class UIMilestoneInfoContainer : public engine::Component {
 public:
  ObjectTemplate rewardContainerPrefab;
  engine::Ref<engine::ui::Text> damageReqText;
  engine::Ref<engine::GameObject> playerRewardContainer;
  BossChallengeData challengeData;

  void SetMilestone(const BossChallengeData& milestone);
  void SetRewardContainer(const BossChallengeData& milestone) { (void)milestone; }
};

// The home scene's challenge window: the league, the period's best damage, the tickets left, the
// time to the period's end (first shown after a second) and the league's milestones; its start
// button spends a ticket on the challenge scene.
class UIDamageChallengeManager : public UIWindow {
 public:
  static constexpr const char* kChallengeScene = "DamageChallengeScene";
  // The window of the loaded home scene, read by the profile when a new period starts; absent once
  // the home scene is gone.
  static engine::Ref<UIDamageChallengeManager> instance;

  ObjectTemplate milestoneContainerPrefab;  // a UIMilestoneInfoContainer on its root
  std::vector<engine::Ref<UIMilestoneInfoContainer>> uIMilestoneInfoContainers;
  engine::Ref<engine::ui::Image> leagueRankImage;
  engine::Ref<engine::ui::Text> leagueNameText;
  engine::Ref<engine::ui::Text> currHighestDamageText;
  engine::Ref<engine::GameObject> damageMilestoneContent;
  engine::Ref<engine::GameObject> notInProgressOverlay;  // nothing shows it yet
  engine::Ref<engine::ui::Text> timeUntilResetText;
  engine::Ref<engine::ui::Text> entryTicketsText;
  engine::Ref<engine::ui::Button> startButton;  // greyed out while no ticket is left
  float resetTimeCounter = 0.0f;
  std::vector<std::string> leagueSprites;  // by league value

  void InitializeChallengeScreen();
  void SetChallengeScreen(int challengeLeague, const std::shared_ptr<SOBossDamageChallengeData>& damageChallengeData,
                          double currHighestDamage, int entryTickets);
  // Only with a ticket left: spends it and opens the challenge scene through the loading scene.
  void StartBtnClicked();

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
