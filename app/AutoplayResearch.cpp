/*
 * Runs the lab between runs on a clock that autoplay moves by hand. A visit first advances time
 * and counts the levels gained, then buys slots, fills the free ones and rushes the long ones, in
 * that order, so a slot just bought is filled and a research just started may be rushed in the
 * same visit. Game objects are read for prices and state, but changes go through button presses.
 */
#include "AutoplayResearch.h"

#include <array>
#include <string>

#include "AutoplayHome.h"
#include "home/PlayerQuestsManager.h"
#include "home/UIStageScreenManager.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/ProfileKeys.h"
#include "progression/PlayerResearchManager.h"
#include "progression/ResearchRushOffers.h"
#include "progression/SOResearchDatabase.h"
#include "rewards/UIChanceWheelManager.h"
#include "services/UIShopManager.h"
#include "workshop/UIResearchContainer.h"
#include "workshop/UIResearchInProgressContainer.h"
#include "workshop/UIResearchManager.h"

namespace {

constexpr const char* kLabButton = "HomeCanvas/TabBar/LabTab";
constexpr const char* kLabBack = "HomeCanvas/TabBar/HomeTab";
constexpr const char* kLab = "HomeCanvas/Sections/LabScreen/Lab/";
constexpr const char* kWindow = "HomeCanvas/Sections/LabScreen/Lab/ChooseResearch/Content/Panel/";
// Tab and list names in the order of the database's Lists(); listName pairs them by index, so the
// two orders must match.
const std::array<const char*, 4> kLists{"Main", "Offense", "Defense", "Utility"};
constexpr float kScreenTimeout = 5.0f;

}  // namespace

// Peeks at each stamp and keeps the latest. Starting from there keeps the clock from standing
// before a moment the save already holds.
std::optional<engine::DateTime> LastStoredTime(engine::SaveStore& save) {
  std::optional<engine::DateTime> last;
  for (const char* key : {kDateStartedKey, PlayerDungeonManager::kDailyCheckKey, PlayerQuestsManager::kLastResetKey,
                          kLastRushResearchDailyCheckKey, UIChanceWheelManager::LAST_SPIN_RESET_KEY,
                          kLastShopGemAdWatchedKey, UIStageScreenManager::kLastHomeAdWatchedKey})
    if (const auto at = save.Peek<engine::DateTime>(key); at && (!last || *at > *last)) last = at;
  return last;
}

// The caller gets the same clock object the engine was given, so advancing it moves the game's
// time.
std::shared_ptr<engine::FakeClock> UseAutoplayClock(engine::Engine& engine) {
  auto clock = std::make_shared<engine::FakeClock>(LastStoredTime(engine.save()).value_or(kAutoplayFirstDay));
  engine.SetClock(clock);
  return clock;
}

// Sums the levels of all researches, so the difference between two calls tells how many were
// completed; 0 without a database.
int AutoplayResearch::TotalLevels() const {
  const auto database = SOResearchDatabase::Loaded();
  int total = 0;
  if (database)
    for (const auto* list : database->Lists())
      for (const auto& research : *list)
        if (research) total += research->level;
  return total;
}

AutoplayResearch::Visit AutoplayResearch::VisitLab() {
  Visit visit;
  // The first visit takes its baseline before time moves on, so levels the save already had are
  // not counted as finished.
  if (lastLevels_ < 0) lastLevels_ = TotalLevels();
  // With any other kind of clock no time is added, and the visit works with the time as it is.
  if (auto* clock = dynamic_cast<engine::FakeClock*>(&engine_.clock()))
    clock->Advance(engine::TimeSpan::FromHours(kAwayHours));
  // The research manager checks its slots once a scaled second.
  ui_.WaitSeconds(1.1f);
  const int levels = TotalLevels();
  visit.finished = levels - lastLevels_;
  // Set before Rush, so levels gained by this visit's rushes count in the next visit's finished.
  lastLevels_ = levels;

  // Handles: frames pass between the presses.
  const PlayerManager* profile = PlayerManager::instance.Get();
  // Refs are resolved again for each slot below, since an object may be gone after the frames a
  // press takes.
  engine::Ref<PlayerCurrencyManager> walletRef;
  if (profile) walletRef = profile->playerCurrencyManager;
  const engine::Ref<PlayerResearchManager> slotsRef = PlayerResearchManager::instance;
  if (!walletRef || !slotsRef || !autoplay_home::IsTabOpen(ui_, kLabButton) || !Press(kLabButton)) return visit;
  ui_.WaitFrames(1);
  BuySlots(visit);
  const engine::Ref<UIResearchManager> labRef = engine_.FindComponent<UIResearchManager>(true);
  const std::shared_ptr<SOResearchDatabase> database = slotsRef->database;
  // Finds the tab that holds a research by comparing list pointers; falls back to the first name
  // when none matches.
  auto listName = [database](const std::string& id) {
    const auto* list = database->ListForID(id);
    const auto lists = database->Lists();
    for (size_t l = 0; l < lists.size() && l < kLists.size(); ++l)
      if (lists[l] == list) return std::string(kLists[l]);
    return std::string(kLists[0]);
  };
  // The list taken to be open in the window; a tab is pressed only when the wanted list differs
  // from it.
  std::string shownList = kLists[0];
  for (int slot = 0; database && slot < PlayerResearchManager::kSlotCount; ++slot) {
    const UIResearchManager* lab = labRef.Get();
    const PlayerCurrencyManager* wallet = walletRef.Get();
    const PlayerResearchManager* slots = slotsRef.Get();
    // Slots from maxResearchSlots on are not owned yet, so the loop ends there.
    if (!lab || !wallet || !slots || slot >= slots->maxResearchSlots) break;
    const std::string freeButton = std::string(kLab) + "Slots/Slot" + std::to_string(slot) + "/Free/ChooseBtn";
    if (slots->BusyRecord(slot) || !ui_.IsShown(freeButton)) continue;
    // The cheapest shown research not running now; ties go to the earlier list and entry.
    const UIResearchContainer* best = nullptr;
    for (const auto& ref : lab->researchContainers) {
      const UIResearchContainer* entry = ref.Get();
      if (!entry || !entry->connectedResearch || !entry->gameObject().ActiveSelf()) continue;
      const auto* button = entry->chooseResearchBtn.Get();
      if (!button || !button->interactable) continue;
      const int32_t price = entry->connectedResearch->GetRubyCost();
      // The strict comparison keeps the earlier entry on a tie: with 30 rubies and prices 40, 25,
      // 25, the first 25 wins.
      if (price <= wallet->rubies && (!best || price < best->connectedResearch->GetRubyCost())) best = entry;
    }
    // Nothing fits for this slot, so the later ones would find nothing either.
    if (!best) break;
    // Copied out now, as best is a plain pointer and the presses below let frames pass.
    const std::string id = best->connectedResearch->researchID;
    const std::string list = listName(id);
    if (!Press(freeButton)) break;
    ui_.WaitUntilShown(std::string(kWindow) + "Tabs", kScreenTimeout);
    if (list != shownList) {
      Press(std::string(kWindow) + "Tabs/" + list + "Tab");
      shownList = list;
    }
    const bool pressed = Press(std::string(kWindow) + "Lists/" + list + "/List/Content/" + id + "/ChooseBtn", true);
    // The window closes with a short animation; the next slot's button is under it until then.
    ui_.WaitUntil([&] { return !ui_.IsShown(std::string(kWindow) + "Tabs"); }, kScreenTimeout);
    // Counts a start only when the slot really holds a record; otherwise the filling stops, which
    // also avoids repeating a failing press.
    if (!pressed || !slotsRef || !slotsRef->BusyRecord(slot)) break;
    ++visit.started;
  }
  Rush(visit);
  Press(kLabBack);
  return visit;
}

// Matches by containerIndex, not by position in the search result; null when no panel has that
// index.
const UIResearchInProgressContainer* AutoplayResearch::Panel(int slot) const {
  for (const auto* panel : engine_.ActiveScene().FindComponents<UIResearchInProgressContainer>(true))
    if (panel->containerIndex == slot) return panel;
  return nullptr;
}

void AutoplayResearch::BuySlots(Visit& visit) {
  for (int slot = 0; slot < PlayerResearchManager::kSlotCount; ++slot) {
    const PlayerResearchManager* slots = PlayerResearchManager::instance.Get();
    const PlayerManager* profile = PlayerManager::instance.Get();
    const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
    // Only the slot right after the owned ones can be bought. With 2 owned, slots 0 and 1 are
    // skipped and 2 is tried; once bought, the count is 3 and the next pass tries slot 3.
    if (!slots || !wallet || slot != slots->maxResearchSlots) continue;
    const std::string button = std::string(kLab) + "Slots/Slot" + std::to_string(slot) + "/Locked/UnlockBtn";
    const UIResearchInProgressContainer* panel = Panel(slot);
    if (!panel || !ui_.IsShown(button) || !wallet->CanAffordGems(panel->gemCost)) return;
    // An unchanged count means the purchase did not go through, so buying ends for this visit.
    if (!Press(button) || !PlayerResearchManager::instance || PlayerResearchManager::instance->maxResearchSlots == slot) return;
    ++visit.slots;
  }
}

void AutoplayResearch::Rush(Visit& visit) {
  for (int slot = 0; slot < PlayerResearchManager::kSlotCount; ++slot) {
    const std::string busy = std::string(kLab) + "Slots/Slot" + std::to_string(slot) + "/Busy/";
    const PlayerResearchManager* slots = PlayerResearchManager::instance.Get();
    const ResearchData* record = slots ? slots->BusyRecord(slot) : nullptr;
    // What the next visit finds done anyway is not worth a rush.
    if (!record || record->completionTime - engine_.clock().Now() <= engine::TimeSpan::FromHours(kAwayHours) ||
        !ui_.IsShown(busy + "RushBtn"))
      continue;
    if (ui_.IsShown(busy + "AdBtn")) {
      // The free rush is a reward offer: watched, it pays at once.
      Press(busy + "AdBtn");
    } else {
      const PlayerManager* profile = PlayerManager::instance.Get();
      const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
      const UIResearchInProgressContainer* panel = Panel(slot);
      // Whole-number division: with 103 gems the limit is 25, so a cost of 25 is paid and 26 is
      // not. A cost of 0 or less is skipped.
      if (!wallet || !panel || panel->rushCost <= 0 || panel->rushCost > wallet->gems / 4) continue;
      Press(busy + "RushBtn");
    }
    ui_.WaitFrames(2);
    // An empty slot shows that the rush worked; the press alone is not counted.
    if (PlayerResearchManager::instance && !PlayerResearchManager::instance->BusyRecord(slot)) ++visit.rushed;
  }
}
