#pragma once
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "progression/ResearchRushOffers.h"
#include "progression/SOResearchDatabase.h"

class UIChooseResearchWindow;
class UIResearchContainer;
class UIResearchInProgressContainer;

// The research lab: the lab slot panels and the choice window's four research lists. Built when
// the home screen opens (after the workshop, whose tiers the entries' unlock flags read), then it
// follows the research manager's onResearchAssigned.
class UIResearchManager : public engine::Component {
 public:
  engine::Ref<UIChooseResearchWindow> chooseResearchManager;
  std::vector<engine::Ref<UIResearchInProgressContainer>> researchProgressContainers;  // panel n shows slot n
  ObjectTemplate researchContainerPrefab;  // a UIResearchContainer on its root
  std::shared_ptr<SOResearchDatabase> researchDatabase;
  engine::Ref<engine::GameObject> mainResearchContainerContent;
  engine::Ref<engine::GameObject> offenseResearchContainerContent;
  engine::Ref<engine::GameObject> defenseResearchContainerContent;
  engine::Ref<engine::GameObject> utilityResearchContainerContent;
  // rushAdsWatched and lastDailyCheck: the day's rushes through the reward offer.
  ResearchRushOffers rushOffers;
  std::vector<engine::Ref<UIResearchContainer>> researchContainers;  // the entries, lists in order

  // The daily check of the rush offers, one entry per research, then the slot panels.
  void InitResearch();
  // Panels of the usable slots free or busy, the first locked one for sale; later panels stay as
  // the scene left them.
  void CheckResearchSlots();
  // Response to onResearchAssigned: a boxed int slot number refreshes that panel; other payloads
  // are ignored.
  void OnResearchAssigned(const engine::Box& data);
  // The reward of a rush offer for `slot`: completes it and counts the day's rush in one save, then
  // every panel's offer button follows the count. False when refused (today's three used, or the
  // slot has no research).
  bool RushAdWatched(int slot);
  void OpenAllResearchWindow(int index);

 protected:
  // The slot events reach the lab only while it is shown (its listener lives on it), so each
  // showing lays the slots out afresh from the research manager.
  void OnEnable() override;

 private:
  void SetRushAdBtns();
  bool built_ = false;
};
