#include "progression/PlayerResearchManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"

engine::Ref<PlayerResearchManager> PlayerResearchManager::instance;

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool InRange(int slot) { return slot >= 0 && slot < PlayerResearchManager::kSlotCount; }

const engine::TimeSpan kFarAhead = engine::TimeSpan::FromDays(1000.0);

// In doubles: stored dates may lie anywhere in the tick range, where a tick difference overflows.
double SecondsBetween(engine::DateTime from, engine::DateTime to) {
  return (static_cast<double>(to.ticks) - static_cast<double>(from.ticks)) / 1e7;
}

}  // namespace

int32_t ResearchRushCost(engine::TimeSpan left, float gemCostPerSecond) {
  const double s = left.TotalSeconds();
  double m = 1.0;
  if (s >= 86400.0) m = s <= 604800.0 ? static_cast<double>(0.91f) : s <= 2592000.0 ? static_cast<double>(0.79f)
                                                                                      : static_cast<double>(0.66f);
  const float p = engine::ToFloat(m * (s * static_cast<double>(gemCostPerSecond)));
  return engine::TruncToInt(std::max(p, 1.0f));
}

void PlayerResearchManager::OnCreate() {
  if (instance && instance.Get() != this) return;
  instance = this;
  researchInProgress = Slots{};
  if (!database) database = SOResearchDatabase::Loaded();
  // Without research data (a test profile) the slots still work; every start is refused.
  Load();
}

void PlayerResearchManager::OnDestroyed() {
  if (instance.Get() == this) instance.Reset();
}

void PlayerResearchManager::OnFrame() {
  if (instance.Get() != this) return;
  secondCounter += GetEngine().time().deltaTime();
  if (secondCounter >= 1.0f) {
    CheckAllCurrentResearch();
    secondCounter = 0.0f;
  }
}

void PlayerResearchManager::Load() {
  engine::SaveStore& store = GetEngine().save();
  // A stored count outside 1..5 (a bad save) would open slots the array does not have.
  maxResearchSlots = engine::Clamp(store.Load<int32_t>(kMaxResearchSlotsKey, 1), 1, kSlotCount);
  researchInProgress = store.Load(kResearchInProgressKey, Slots{});
  if (database)
    for (const auto* list : database->Lists()) LoadResearchList(*list);
  bool dropped = false;
  for (auto& entry : researchInProgress) {
    if (!entry || IsBlank(entry->researchID)) continue;
    entry->research = database ? database->GetResearchByID(entry->researchID) : nullptr;
    if (entry->research && !RunsAsStarted(*entry, &entry - researchInProgress.data())) {
      entry.reset();
      dropped = true;
    }
  }
  if (dropped)
    store.SetAsidePartlyRefused(kResearchInProgressKey,
                                "each research once, ending no later than its duration after its start");
}

bool PlayerResearchManager::RunsAsStarted(const ResearchData& record, std::ptrdiff_t slot) const {
  // A record that ends before it starts, later than the research can take, or starts beyond the far
  // horizon (where the checks complete a slot at once) never came from a purchase; a research runs in
  // one slot at a time.
  if (SecondsBetween(GetEngine().clock().Now(), record.startedTime) > kFarAhead.TotalSeconds()) return false;
  for (std::ptrdiff_t other = 0; other < slot; ++other) {
    const auto& earlier = researchInProgress[static_cast<size_t>(other)];
    if (earlier && earlier->research == record.research) return false;
  }
  const double seconds = SecondsBetween(record.startedTime, record.completionTime);
  constexpr double kRounding = 1.0;
  return seconds >= 0.0 && seconds <= static_cast<double>(record.research->GetLongestSecondsReq()) + kRounding;
}

void PlayerResearchManager::LoadResearchList(const std::vector<std::shared_ptr<SOResearch>>& researchList) {
  for (const auto& research : researchList)
    if (research) research->LoadResearch();
}

bool PlayerResearchManager::TakesNewResearch(int slot) const {
  if (!InRange(slot) || slot >= maxResearchSlots) return false;
  const auto& entry = researchInProgress[static_cast<size_t>(slot)];
  return !entry || !entry->research;
}

bool PlayerResearchManager::AssignResearch(const std::shared_ptr<SOResearch>& research, int slot) {
  engine::Log::Print("Entered Assign Research");
  if (!InRange(slot)) {
    engine::Log::PrintWarning("AssignResearch: no lab slot " + std::to_string(slot));
    return false;
  }
  auto& entry = researchInProgress[static_cast<size_t>(slot)];
  if (research) {
    if (!TakesNewResearch(slot)) {
      // A busy slot keeps its research: overwriting it would drop a paid level.
      engine::Log::PrintWarning("AssignResearch: lab slot " + std::to_string(slot) + " is not free");
      return false;
    }
    auto known = database ? database->GetResearchByID(research->researchID) : nullptr;
    if (!known) {
      // It could never complete: the record would be found by nothing at the checks.
      engine::Log::PrintWarning("AssignResearch: research " + research->researchID + " is not in the database");
      return false;
    }
    engine::Log::Print("Entered Assigning Research");
    const engine::DateTime now = GetEngine().clock().Now();
    ResearchData record(now, now.AddSeconds(static_cast<double>(research->GetSecondsReq())), research->researchID);
    record.research = std::move(known);
    entry = std::move(record);
    engine::Log::Print(entry->researchID);
  } else {
    engine::Log::Print("Setting slot as null");
    entry.reset();
  }
  FireEvent(onResearchAssigned, engine::Box(slot));
  SaveSlots();
  return true;
}

void PlayerResearchManager::SaveSlots() { GetEngine().save().Save(kResearchInProgressKey, researchInProgress); }

bool PlayerResearchManager::CompleteSlot(int slot, const std::function<void()>& alsoInSameSave) {
  const ResearchData* record = BusyRecord(slot);
  if (!record) return false;
  const std::shared_ptr<SOResearch> research = record->research;
  FireEvent(onMessageShow, engine::Box(research->researchName + " Research Completed!"));
  // A listener of the message may have changed the slot meanwhile; complete only what is still there.
  record = BusyRecord(slot);
  if (!record || record->research != research) return false;
  const ResearchData kept = *record;
  try {
    // Slot freed and level raised land together: a crash between two writes would either lose the
    // level or complete the research a second time at the next start.
    engine::SaveStore::Batch batch(GetEngine().save());
    AssignResearch(nullptr, slot);
    research->RaiseAndSaveLevel();
    if (alsoInSameSave) alsoInSameSave();
  } catch (...) {
    // Nothing was stored: the slot goes on running in memory too, and completes at a later check.
    researchInProgress[static_cast<size_t>(slot)] = kept;
    throw;
  }
  // After the save: a callback into a lab screen that is gone cannot undo the completion.
  research->NotifyLevelRaised();
  return true;
}

bool PlayerResearchManager::RushResearch(int index) { return CompleteSlot(index); }

void PlayerResearchManager::CheckAllCurrentResearch() {
  const engine::DateTime now = GetEngine().clock().Now();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const ResearchData* record = BusyRecord(slot);
    if (!record) continue;
    if (now >= record->completionTime || record->completionTime - now > kFarAhead) CompleteSlot(slot);
  }
}

void PlayerResearchManager::AddResearchSlot() {
  if (maxResearchSlots >= kSlotCount) return;
  ++maxResearchSlots;
  GetEngine().save().Save<int32_t>(kMaxResearchSlotsKey, maxResearchSlots);
}

const ResearchData* PlayerResearchManager::BusyRecord(int slot) const {
  if (!InRange(slot)) return nullptr;
  const auto& entry = researchInProgress[static_cast<size_t>(slot)];
  return entry && entry->research ? &*entry : nullptr;
}

ResearchSlotState PlayerResearchManager::SlotState(int slot) const {
  if (slot < maxResearchSlots) return BusyRecord(slot) ? ResearchSlotState::Busy : ResearchSlotState::Free;
  return slot == maxResearchSlots ? ResearchSlotState::Locked : ResearchSlotState::Beyond;
}

int32_t PlayerResearchManager::NextSlotGemCost() const {
  if (maxResearchSlots >= kSlotCount || !database) return -1;
  const auto& costs = database->researchGemCosts;
  const auto next = static_cast<size_t>(maxResearchSlots);
  return next < costs.size() ? std::max(costs[next], 0) : -1;
}

engine::TimeSpan PlayerResearchManager::TimeLeft(int slot) const {
  const ResearchData* record = BusyRecord(slot);
  if (!record) return {};
  return record->completionTime - GetEngine().clock().Now();
}

int32_t PlayerResearchManager::RushCost(int slot, float gemCostPerSecond) const {
  if (!BusyRecord(slot)) return 0;
  return ResearchRushCost(TimeLeft(slot), gemCostPerSecond);
}

PlayerResearchManager::Purchase PlayerResearchManager::BuyResearch(const std::shared_ptr<SOResearch>& research,
                                                                   int slot, PlayerCurrencyManager& wallet) {
  if (!research || !TakesNewResearch(slot)) return Purchase::Refused;
  const int32_t price = research->GetRubyCost();
  if (!wallet.CanAffordRubies(price)) return Purchase::CannotAfford;
  engine::SaveStore::Batch batch(GetEngine().save());
  if (!AssignResearch(research, slot)) return Purchase::Refused;
  wallet.OnRubiesRewarded(engine::Box(-price));
  return Purchase::Done;
}

PlayerResearchManager::Purchase PlayerResearchManager::RushWithGems(int slot, PlayerCurrencyManager& wallet,
                                                                    float gemCostPerSecond) {
  if (!BusyRecord(slot)) return Purchase::Refused;
  const int32_t price = RushCost(slot, gemCostPerSecond);
  if (!wallet.CanAffordGems(price)) return Purchase::CannotAfford;
  const bool done = CompleteSlot(slot, [&] { wallet.OnGemsRewarded(engine::Box(-price)); });
  return done ? Purchase::Done : Purchase::Refused;
}

PlayerResearchManager::Purchase PlayerResearchManager::BuyResearchSlot(PlayerCurrencyManager& wallet) {
  const int32_t price = NextSlotGemCost();
  if (price < 0) return Purchase::Refused;
  if (!wallet.CanAffordGems(price)) return Purchase::CannotAfford;
  engine::SaveStore::Batch batch(GetEngine().save());
  AddResearchSlot();
  wallet.OnGemsRewarded(engine::Box(-price));
  return Purchase::Done;
}
