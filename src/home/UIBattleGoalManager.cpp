/*
 * Builds and runs the battle-goal window, with a page per tier, a row per goal and two reward
 * cells per row. Each page compares the profile's highest stage on its tier with its goals and
 * locks or unlocks the rows as it makes them. The cells tell the manager when they start or stop
 * waiting for a claim, and that count drives the notification dot. A row must get its manager
 * first, then its reached state, then its goal, because a saved claim overrides the state set
 * before it.
 */
#include "home/UIBattleGoalManager.h"

#include <string>

#include "core/RewardDisplayInfo.h"
#include "engine/core/Engine.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "rewards/SOPlayerCurrencyReward.h"

namespace {

// Null when the profile or its stats are missing; both callers then fall back to 0.
const PlayerTrackedStats* Tracked() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerTrackedStats.Get() : nullptr;
}

// Looks on the object itself first and then up through its parents, so a cell or row must already
// hang under the window when it asks.
UIBattleGoalManager* FindManager(engine::GameObject& from) {
  for (engine::GameObject* o = &from; o; o = o->Parent())
    if (auto* manager = o->GetComponent<UIBattleGoalManager>()) return manager;
  return nullptr;
}

}  // namespace

int ProfileHighestStage(int tierIndex) {
  const PlayerTrackedStats* tracked = Tracked();
  // Goals from the data file ask for stage 1 or more, so the 0 given here leaves all of a tier's
  // rows locked.
  if (!tracked || tierIndex < 0 || tierIndex >= static_cast<int>(tracked->highestStageReached.size())) return 0;
  return tracked->highestStageReached[static_cast<size_t>(tierIndex)];
}

// ---- cells ----

void UIBattleGoalRewardContainer::SetManager() { battleGoalManager = FindManager(gameObject()); }

// The one place that changes the state: the button and all three overlays are set from the same
// value, so they cannot disagree. The waiting count is left to the callers.
void UIBattleGoalRewardContainer::Show(State state) {
  state_ = state;
  if (auto* button = rewardBtn.Get()) button->interactable = state == State::Claimable;
  if (auto* o = lockedOverlay.Get()) o->SetActive(state == State::Locked);
  if (auto* o = claimedOverlay.Get()) o->SetActive(state == State::Claimed);
  if (auto* o = claimableOverlay.Get()) o->SetActive(state == State::Claimable);
}

void UIBattleGoalRewardContainer::SetRewardContainer(std::shared_ptr<BattleGoalData> reward) {
  connectedBattleGoalData = std::move(reward);
  const SOPlayerReward* prize = connectedBattleGoalData ? connectedBattleGoalData->playerReward.get() : nullptr;
  if (prize) {
    if (auto* image = rewardImage.Get()) image->sprite = prize->GetRewardSprite();
    if (auto* title = rewardTitle.Get()) {
      // A currency prize shows its bare amount, such as "50"; other prizes show their title.
      const auto* currency = dynamic_cast<const SOPlayerCurrencyReward*>(prize);
      title->text = currency ? std::to_string(currency->currencyRewardAmount) : prize->GetRewardTitle();
    }
  }
  // Comes last and works one way: a saved claim replaces the state the row set before, while an
  // unclaimed reward keeps it.
  if (connectedBattleGoalData && connectedBattleGoalData->isClaimed) SetClaimed();
}

void UIBattleGoalRewardContainer::SetClaimed() {
  Show(State::Claimed);
  // Only a cell that was waiting leaves the count: a claimed cell of a goal no longer reached (the
  // debug menu can lower a stage) was never in it, and the count must not go below the cells waiting.
  if (counted_) {
    counted_ = false;
    if (auto* manager = battleGoalManager.Get()) manager->ChangeUnclaimedRewardNum(-1);
  }
}

void UIBattleGoalRewardContainer::SetUnlocked() {
  Show(State::Claimable);
  // The flag makes repeated calls harmless to the count: a cell adds 1 once, however often it is
  // unlocked.
  if (!counted_) {
    counted_ = true;
    if (auto* manager = battleGoalManager.Get()) manager->ChangeUnclaimedRewardNum(1);
  }
}

void UIBattleGoalRewardContainer::SetLocked() { Show(State::Locked); }

void UIBattleGoalRewardContainer::ClaimReward() {
  // After a claim the state is Claimed, so a second click ends here and the reward is given once.
  if (!connectedBattleGoalData || state_ != State::Claimable) return;
  connectedBattleGoalData->ClaimReward(GetEngine().save());
  SetClaimed();
  // Fired after the cell has turned to Claimed, so a listener already finds the cell and the count
  // up to date.
  if (const SOPlayerReward* prize = connectedBattleGoalData->playerReward.get())
    FireEvent(onRewardGiven, engine::Box(RewardDisplayInfo{prize->GetRewardSprite(), prize->GetRewardTitle()}));
}

// ---- rows ----

void UIBattleGoalRewardMilestone::SetManager() {
  // Must run before SetUnlocked: a cell without a manager would mark itself as counted without the
  // window ever hearing of it.
  manager = FindManager(gameObject());
  if (auto* cell = freeRewardContainer.Get()) cell->SetManager();
  if (auto* cell = premiumRewardContainer.Get()) cell->SetManager();
}

void UIBattleGoalRewardMilestone::Tint(engine::Color color) {
  if (auto* image = stageNumContainerImage.Get()) image->color = color;
  if (auto* image = stageNumDividerImage.Get()) image->color = color;
}

// Reaching the stage opens the free and the premium cell alike. Rewards claimed earlier are open
// too until SetTier corrects them.
void UIBattleGoalRewardMilestone::SetUnlocked() {
  Tint(reachedMaterial);
  if (auto* cell = freeRewardContainer.Get()) cell->SetUnlocked();
  if (auto* cell = premiumRewardContainer.Get()) cell->SetUnlocked();
}

void UIBattleGoalRewardMilestone::SetLocked() {
  Tint(notReachedMaterial);
  if (auto* cell = freeRewardContainer.Get()) cell->SetLocked();
  if (auto* cell = premiumRewardContainer.Get()) cell->SetLocked();
}

// The cells read isClaimed as it stands now, so the saved flags must have been loaded before this.
// A null goal leaves the row's text and cells as they were.
void UIBattleGoalRewardMilestone::SetTier(std::shared_ptr<SOBattleGoal> battleGoal) {
  connectedBattleGoal = std::move(battleGoal);
  if (!connectedBattleGoal) return;
  if (auto* text = stageReqText.Get()) text->text = std::to_string(connectedBattleGoal->stageReq);
  if (auto* cell = freeRewardContainer.Get()) cell->SetRewardContainer(connectedBattleGoal->freeReward);
  if (auto* cell = premiumRewardContainer.Get()) cell->SetRewardContainer(connectedBattleGoal->premiumReward);
}

// ---- pages ----

void UIBattleGoalPage::InitializeBattleGoalUI(const std::shared_ptr<SOBattleGoalDatabase>& battleGoalDatabase, int index) {
  pageIndex = index;
  const int h = ProfileHighestStage(index);
  if (!battleGoalDatabase || !rewardTierPrefab) return;
  const auto& goals = battleGoalDatabase->battleGoals;
  // Rows are added from the last goal to the first: goals at 10, 20 and 30 become "Stage30",
  // "Stage20", "Stage10".
  for (auto it = goals.rbegin(); it != goals.rend(); ++it) {
    engine::GameObject& root = GetEngine().Instantiate(rewardTierPrefab, battleGoalTierTransform.Get());
    root.SetName("Stage" + std::to_string((*it)->stageReq));  // so scripts and autoplay can name the row
    auto* row = root.GetComponent<UIBattleGoalRewardMilestone>();
    if (!row) continue;
    row->SetManager();
    // Reaching the stage exactly is enough: with h at 20, a goal at 20 is unlocked and one at 21
    // is locked.
    if (h < (*it)->stageReq) {
      row->SetLocked();
    } else {
      row->SetUnlocked();
      row->isReached = true;
    }
    allRewardMilestones.emplace_back(row);
    // For a reached goal whose free reward was claimed, SetUnlocked has added 2 to the count and
    // this call takes 1 off, leaving the premium reward waiting.
    row->SetTier(*it);
  }
}

// ---- window ----

void UIBattleGoalManager::ShowPage(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(allPages.size())) return;
  if (auto* page = allPages[static_cast<size_t>(index)].Get()) page->gameObject().SetActive(shown);
}

// To be run once, after battleGoalsByTier is filled: it appends to allPages without clearing it,
// so another run would add a second set of pages.
void UIBattleGoalManager::InitializeBattleGoalUI() {
  if (!battleGoalPagePrefab) return;
  for (size_t t = 0; t < battleGoalsByTier.size(); ++t) {
    engine::GameObject& root = GetEngine().Instantiate(battleGoalPagePrefab, battleGoalPageTransform.Get());
    root.SetName("Page" + std::to_string(t));
    auto* page = root.GetComponent<UIBattleGoalPage>();
    if (page) page->InitializeBattleGoalUI(battleGoalsByTier[t], static_cast<int>(t));
    // Stored even when the page component is missing, so that an index in allPages remains the
    // tier index; ShowPage skips such an entry.
    allPages.emplace_back(page);
    root.SetActive(false);
  }
  const PlayerTrackedStats* tracked = Tracked();
  const int s = tracked ? tracked->currentTierSelected : 0;
  // A selected tier outside the list shows no page and leaves currPageIndex and the title alone.
  if (s >= 0 && s < static_cast<int>(allPages.size())) {
    ShowPage(s, true);
    currPageIndex = s;
    if (auto* text = difficultyTierText.Get()) text->text = "Tier " + std::to_string(s + 1);
  }
}

void UIBattleGoalManager::IncreasePageIndex() {
  // The size is cast before 1 is subtracted, so an empty list gives -1 and the call returns; an
  // unsigned size would wrap to a huge number.
  if (currPageIndex >= static_cast<int>(battleGoalsByTier.size()) - 1) return;
  // The first two steps forward are free. From page index 2 on, the next tier's own best stage
  // decides: going from index 2 to 3 needs stage 60 on tier index 3, and 59 is refused.
  if (currPageIndex >= 2 && ProfileHighestStage(currPageIndex + 1) < kPageStageReq) return;
  ShowPage(currPageIndex, false);
  ++currPageIndex;
  if (auto* text = difficultyTierText.Get()) text->text = "Tier " + std::to_string(currPageIndex + 1);
  ShowPage(currPageIndex, true);
}

// Going back has no stage condition, only the first page as its end.
void UIBattleGoalManager::DecreasePageIndex() {
  if (currPageIndex <= 0) return;
  ShowPage(currPageIndex, false);
  --currPageIndex;
  if (auto* text = difficultyTierText.Get()) text->text = "Tier " + std::to_string(currPageIndex + 1);
  ShowPage(currPageIndex, true);
}

// Cells pass 1 or -1, also while the pages are being built, so the dot is right as soon as the
// last row is made.
void UIBattleGoalManager::ChangeUnclaimedRewardNum(int num) {
  unclaimedRewardNum += num;
  if (auto* dot = battleGoalNotificationDot.Get()) dot->SetActive(unclaimedRewardNum > 0);
}
