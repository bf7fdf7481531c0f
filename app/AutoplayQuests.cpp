#include "AutoplayQuests.h"

#include "AutoplayHome.h"

#include "home/UIBattleGoalManager.h"
#include "home/UIMainManager.h"

namespace {

constexpr const char* kQuestClaim = "HomeCanvas/Sections/HomeScreen/DailyQuests/ClaimBtn";
constexpr const char* kGoalButton = "HomeCanvas/Sections/HomeScreen/BattleGoalBtn/Btn";
constexpr const char* kWindow = "HomeCanvas/BattleGoalWindow/Content/Panel/";
constexpr const char* kRewardClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
constexpr float kWindowSeconds = 0.4f;  // a window's open or close animation, with room to spare
constexpr int kMaxPresses = 40;         // paging and claims of one visit, with room to spare

}  // namespace

void AutoplayQuests::CloseRewardToast() {
  if (ui_.WaitUntilShown(kRewardClose, kWindowSeconds)) Press(kRewardClose);
  ui_.WaitSeconds(kWindowSeconds);
}

int AutoplayQuests::ClaimPage(int page) {
  const std::string prefix = std::string(kWindow) + "Pages/Page" + std::to_string(page) + "/List/Content/";
  const UIMainManager* hub = UIMainManager::instance.Get();
  const UIBattleGoalManager* window = hub ? hub->battleGoalManager.Get() : nullptr;
  if (!window || page >= static_cast<int>(window->allPages.size())) return 0;
  const UIBattleGoalPage* shown = window->allPages[static_cast<size_t>(page)].Get();
  if (!shown) return 0;
  int claimed = 0;
  // The rows as a player sees them, top to bottom; a claimable cell is the one with its button on.
  for (const auto& ref : shown->allRewardMilestones) {
    const UIBattleGoalRewardMilestone* row = ref.Get();
    if (!row) continue;
    for (const char* kind : {"Free", "Premium"}) {
      const std::string cell = prefix + row->gameObject().Name() + "/" + kind;
      if (!ui_.IsInteractable(cell)) continue;
      if (Press(cell, true)) {
        ++claimed;
        CloseRewardToast();
      }
    }
  }
  return claimed;
}

AutoplayQuests::Visit AutoplayQuests::VisitQuestsAndGoals() {
  Visit visit;
  // The panel and the button stand on the home tab, free of any first-run panel.
  if (autoplay_home::AnswerHomePopups(ui_, error_)) return visit;
  if (!ui_.IsShown(kGoalButton)) autoplay_home::OpenHomeTab(ui_, "Home", error_);
  for (int i = 0; i < 5 && ui_.IsShown(kQuestClaim) && ui_.IsInteractable(kQuestClaim); ++i) {
    if (!Press(kQuestClaim)) break;
    ++visit.questsClaimed;
    ui_.WaitFrames(2);
  }
  if (!ui_.IsShown(kGoalButton) || !Press(kGoalButton)) return visit;
  ui_.WaitSeconds(kWindowSeconds);
  const std::string prev = std::string(kWindow) + "PrevBtn";
  const std::string next = std::string(kWindow) + "NextBtn";
  const UIMainManager* hub = UIMainManager::instance.Get();
  auto page = [hub] {
    const UIBattleGoalManager* window = hub ? hub->battleGoalManager.Get() : nullptr;
    return window ? window->currPageIndex : 0;
  };
  for (int i = 0; i < kMaxPresses && page() > 0; ++i) Press(prev);
  for (int i = 0; i < kMaxPresses; ++i) {
    const int at = page();
    visit.goalsClaimed += ClaimPage(at);
    Press(next);
    if (page() == at) break;  // the last page, or the next one is not open yet
  }
  Press(std::string(kWindow) + "CloseBtn");
  ui_.WaitSeconds(kWindowSeconds);
  return visit;
}
