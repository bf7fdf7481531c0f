/*
 * Runs the daily wheel from loading its saved state to showing the prize. The first frame groups
 * the slots by rank, restores today's claims and resets them when a new day has begun. Both spin
 * buttons end in Spin, which picks a prize through ChoosePrize, saves and grants it, and only then
 * starts AnimateWheel. isSpinning bars a second spin during the turn, and onPrizeDisplayHold
 * brackets it, so each path that raises the hold must also release it.
 */
#include "rewards/UIChanceWheelManager.h"

#include <string>

#include "core/SharedFrameScene.h"
#include "engine/core/Engine.h"
#include "engine/fx/TweenSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Format.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/WheelSpinAd.h"

namespace {

// RankForDraw walks the ranks in this order. Their enum values also index RankWeights::weight, so
// each must lie between 0 and kRankCount - 1.
constexpr WheelRank kRanks[] = {WheelRank::Common, WheelRank::Uncommon, WheelRank::Rare, WheelRank::Epic};

const char* RankName(WheelRank rank) {
  switch (rank) {
    case WheelRank::Uncommon: return "Uncommon";
    case WheelRank::Rare: return "Rare";
    case WheelRank::Epic: return "Epic";
    default: return "Common";
  }
}

}  // namespace

// The saved state is loaded before the buttons are updated, since their visibility depends on it.
void UIChanceWheelManager::OnFirstFrame() {
  BuildSlots();
  if (auto* wheel = wheelObject.Get()) KeepSlotsUpright(wheel->RotationZ());
  LoadSpinStatus();
  UpdateButtonStates(false);
}

// Once a spin has granted its prize, isSpinning stays true until AnimateWheel is about to release
// the hold, so the flag tells whether a release is still owed.
void UIChanceWheelManager::OnDestroyed() {
  if (isSpinning) FireEvent(onPrizeDisplayHold, engine::Box(false));
}

// Passes the current state instead of false, so reopening the window during a turn does not bring
// the spin buttons back.
void UIChanceWheelManager::OpenWindow() {
  UIWindow::OpenWindow();
  UpdateButtonStates(isSpinning);
}

// Every rank gets a list, even an empty one. A slot that no longer exists is skipped without
// shifting the others, because the stored numbers are positions in wheelSlots and have to match
// the saved claims.
void UIChanceWheelManager::BuildSlots() {
  slotsByRarity.clear();
  for (WheelRank rank : kRanks) slotsByRarity[rank] = {};
  for (size_t i = 0; i < wheelSlots.size(); ++i) {
    UIWheelSlot* slot = wheelSlots[i].Get();
    if (!slot) continue;
    slot->InitializeWheelPrize();
    slotsByRarity[slot->rewardRank].push_back(static_cast<int>(i));
  }
}

// The cards are children of the wheel, so the opposite local angle cancels its turn: at a wheel
// angle of 150 each card is set to -150.
void UIChanceWheelManager::KeepSlotsUpright(float wheelAngle) {
  for (const auto& slot : wheelSlots)
    if (UIWheelSlot* s = slot.Get()) s->gameObject().LocalTransform().localRotationZ = -wheelAngle;
}

// The defaults serve a player with nothing saved: one free spin, the full number of ad spins and
// no claims. Slots are marked from the loaded claims first, and DailyReset marks them again if the
// day has changed.
void UIChanceWheelManager::LoadSpinStatus() {
  engine::SaveStore& save = GetEngine().save();
  hasFreeSpinAvailable = save.Load(FREE_SPIN_KEY, true);
  adSpinsRemaining = save.Load(AD_SPIN_KEY, kAdSpinsPerDay);
  lastSpinReset = save.Load(LAST_SPIN_RESET_KEY, engine::DateTime{});
  claimedPrizeIndices.clear();
  for (int index : save.Load(CLAIMED_PRIZES_KEY, std::vector<int>{})) claimedPrizeIndices.insert(index);
  for (size_t i = 0; i < wheelSlots.size(); ++i)
    if (UIWheelSlot* slot = wheelSlots[i].Get()) slot->SetReceived(!SlotOpen(static_cast<int>(i)));
  // A clock set back gives a negative difference and no reset.
  const engine::TimeSpan sinceReset = GetEngine().clock().Today() - lastSpinReset.Date();
  if (sinceReset >= engine::TimeSpan::FromDays(1)) DailyReset();
}

void UIChanceWheelManager::DailyReset() {
  hasFreeSpinAvailable = true;
  adSpinsRemaining = kAdSpinsPerDay;
  lastSpinReset = GetEngine().clock().Today();
  claimedPrizeIndices.clear();
  {
    engine::SaveStore& save = GetEngine().save();
    // The batch groups the four writes, and the inner block ends it before the slots and buttons
    // are refreshed.
    engine::SaveStore::Batch batch(save);
    save.Save(FREE_SPIN_KEY, hasFreeSpinAvailable);
    save.Save(AD_SPIN_KEY, adSpinsRemaining);
    save.Save(LAST_SPIN_RESET_KEY, lastSpinReset);
    save.Save(CLAIMED_PRIZES_KEY, std::vector<int>{});
  }
  // Clearing the claims does not reopen every slot: SlotOpen still refuses a prize the player
  // owns, so that one stays marked as received.
  for (size_t i = 0; i < wheelSlots.size(); ++i)
    if (UIWheelSlot* slot = wheelSlots[i].Get()) slot->SetReceived(!SlotOpen(static_cast<int>(i)));
  UpdateButtonStates(false);
}

// Shows the free button while a free spin is left and the ad button after that. With no ad spins
// left the ad button stays visible but disabled and reads TMRW. The 2 in the count text has to
// change together with kAdSpinsPerDay.
void UIChanceWheelManager::UpdateButtonStates(bool spinning) {
  if (auto* free = freeSpinButton.Get()) {
    free->interactable = hasFreeSpinAvailable;
    free->gameObject().SetActive(hasFreeSpinAvailable && !spinning);
  }
  if (auto* ad = adSpinButton.Get()) {
    ad->gameObject().SetActive(!spinning && !hasFreeSpinAvailable);
    ad->interactable = adSpinsRemaining > 0;
  }
  if (auto* text = adSpinText.Get())
    text->text = adSpinsRemaining > 0 ? engine::Format("({0}/2)", adSpinsRemaining) : std::string("TMRW");
}

// A rank with no open slot adds nothing to the total, so its share passes to the others in
// proportion. With weights 60, 25, 10 and 5 and the last rank used up, the total is 95 and the
// first rank's chance rises from 60 to about 63 percent.
UIChanceWheelManager::RankWeights UIChanceWheelManager::AvailableWeights() const {
  RankWeights out;
  for (const RarityWeight& entry : rarityWeights) {
    const auto slots = slotsByRarity.find(entry.rank);
    if (slots == slotsByRarity.end()) continue;
    bool open = false;
    for (int index : slots->second) open = open || SlotOpen(index);
    if (!open) continue;
    const int rank = static_cast<int>(entry.rank);
    if (rank < 0 || rank >= kRankCount) continue;
    out.weight[static_cast<size_t>(rank)] = entry.weight;
    out.total += entry.weight;
  }
  return out;
}

// An index outside the list is closed, which covers saved claims from a longer wheel. A slot
// without a reward counts as open until it is claimed.
bool UIChanceWheelManager::SlotOpen(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= wheelSlots.size() || claimedPrizeIndices.contains(index)) return false;
  const UIWheelSlot* slot = wheelSlots[static_cast<size_t>(index)].Get();
  return !(slot && slot->assignedPlayerReward && slot->assignedPlayerReward->IsOwned());
}

WheelRank UIChanceWheelManager::RankForDraw(const RankWeights& weights, float r) {
  float sum = 0;
  for (WheelRank rank : kRanks) {
    const float weight = weights.weight[static_cast<size_t>(rank)];
    // Without this skip a draw of exactly 0 would satisfy sum >= r at once and could land on a
    // rank that has no prize left.
    if (weight <= 0) continue;
    // With weights 60, 25, 10 and 5, a draw of 60 stops at the first rank, while 72 passes it and
    // stops at the second, where the sum is 85.
    sum += weight;
    if (sum >= r) return rank;
  }
  return WheelRank::Common;
}

// Only picks and changes no state, so the caller can give up without having spent anything. Both
// early returns come before the generator is used.
std::optional<int> UIChanceWheelManager::ChoosePrize() {
  if (claimedPrizeIndices.size() >= wheelSlots.size()) {
    engine::Log::Print("All wheel prizes have been claimed today");
    return std::nullopt;
  }
  const RankWeights weights = AvailableWeights();
  if (weights.total <= 0) {
    engine::Log::PrintError("No available wheel slots to select from!");
    return std::nullopt;
  }
  engine::Random& random = GetEngine().random();
  const WheelRank rank = RankForDraw(weights, random.Range(0.0f, weights.total));
  std::vector<int> open;
  for (int index : slotsByRarity[rank])
    if (SlotOpen(index)) open.push_back(index);
  if (open.empty()) {
    engine::Log::PrintError(engine::Format("No available slots for rank {0}!", RankName(rank)));
    return std::nullopt;
  }
  // Open prizes of the rank are equally likely. The result is used as an index, so this relies on
  // Range leaving out its upper bound.
  return open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
}

bool UIChanceWheelManager::PrizeLeft() const {
  return claimedPrizeIndices.size() < wheelSlots.size() && AvailableWeights().total > 0;
}

bool UIChanceWheelManager::CanSpinFree() const { return hasFreeSpinAvailable && !isSpinning && PrizeLeft(); }
bool UIChanceWheelManager::CanSpinAd() const {
  return !hasFreeSpinAvailable && adSpinsRemaining > 0 && !isSpinning && PrizeLeft();
}

void UIChanceWheelManager::OnFreeSpinButton() {
  if (hasFreeSpinAvailable) Spin(false);
}

// All conditions are checked before the offer is shown, so the player is not asked to watch one
// when no spin could follow.
void UIChanceWheelManager::OnAdSpinButton() {
  if (!CanSpinAd()) return;
  ShowWheelSpinAd(*this);
}

// Checks only the count, because Spin itself turns away a running turn or a wheel with no prize
// left.
void UIChanceWheelManager::OnAdSpinCompleted() {
  if (adSpinsRemaining > 0) Spin(true);
}

void UIChanceWheelManager::Spin(bool adSpin) {
  if (isSpinning) return;
  // The prize is known before anything is spent: a wheel with nothing left keeps its spin.
  const std::optional<int> chosen = ChoosePrize();
  if (!chosen) return;
  const int i = *chosen;
  UIWheelSlot* slot = wheelSlots[static_cast<size_t>(i)].Get();
  const float n = static_cast<float>(wheelSlots.size());
  // Stops inside the chosen sector, away from its start. With 8 slots, slot 3 covers 135 to 180
  // and the angle falls between 150 and 170. The 35 fits only while a sector is at least that
  // wide, which means at most ten slots.
  const float finalAngle = GetEngine().random().Range(15.0f, 35.0f) + 360.0f / n * static_cast<float>(i);
  // Works on a copy, and the members change only after the try block, so an exception leaves the
  // spin counts and claims in memory as they were.
  std::set<int> claimed = claimedPrizeIndices;
  claimed.insert(i);
  // Granted now, shown when the wheel stops.
  FireEvent(onPrizeDisplayHold, engine::Box(true));
  // The hold is raised before GiveReward, so displays that react to the grant are already waiting.
  // If saving or granting throws, the hold is released before the exception travels on.
  try {
    engine::SaveStore& save = GetEngine().save();
    engine::SaveStore::Batch batch(save);
    if (adSpin)
      save.Save(AD_SPIN_KEY, adSpinsRemaining - 1);
    else
      save.Save(FREE_SPIN_KEY, false);
    save.Save(CLAIMED_PRIZES_KEY, std::vector<int>(claimed.begin(), claimed.end()));
    if (slot && slot->assignedPlayerReward) slot->assignedPlayerReward->GiveReward();
  } catch (...) {
    FireEvent(onPrizeDisplayHold, engine::Box(false));
    throw;
  }
  if (adSpin)
    --adSpinsRemaining;
  else
    hasFreeSpinAvailable = false;
  claimedPrizeIndices = std::move(claimed);
  lastPrizeIndex = i;
  isSpinning = true;
  if (auto* text = prizeText.Get()) text->text = "";
  UpdateButtonStates(true);
  PlayUISound("Click");
  StartSequence(AnimateWheel(i, finalAngle));
}

// Turns the wheel in two parts, speeding up and then slowing down to the target, and then shows
// the prize. It waits by time and not on the tweens, so the result appears and the hold is
// released even if the wheel object is gone.
engine::Sequence UIChanceWheelManager::AnimateWheel(int targetSlotIndex, float targetSlotFinalAngle) {
  const float totalRotation = targetSlotFinalAngle + extraSpins * 360.0f;
  auto& tweens = GetEngine().System<engine::TweenSystem>();
  // Holds a Ref because the tween system calls this on each step and the manager may be destroyed
  // in the meantime.
  auto upright = [self = engine::Ref<UIChanceWheelManager>(this)](float angle) {
    if (UIChanceWheelManager* manager = self.Get()) manager->KeepSlotsUpright(angle);
  };
  if (auto* wheel = wheelObject.Get())
    tweens.RotateZ(*wheel, 1080.0f, spinDuration * 0.5f).SetEase(engine::Ease::InQuad).SetLink(*this).OnStep(upright);
  co_await engine::WaitSeconds{spinDuration * 0.5f};
  if (auto* wheel = wheelObject.Get()) {
    // The second part starts from the angle actually reached. For a target of 150 and 5 extra
    // turns the total is 1950, so a start of 1080 leaves 870 to turn, ending at the target plus
    // whole turns.
    const float start = wheel->RotationZ();
    float turn = totalRotation - start;
    while (turn < 0) turn += 360.0f;
    wheel->SetRotationZ(start);
    tweens.RotateZ(*wheel, start + turn, spinDuration).SetEase(engine::Ease::OutQuart).SetLink(*this).OnStep(upright);
  }
  // The extra half second lets the slowing tween finish before the angle is set directly. With a
  // spinDuration of 3 the whole turn takes 1.5 + 3.5 = 5 seconds.
  co_await engine::WaitSeconds{spinDuration + 0.5f};
  // Drops the whole turns and puts the wheel exactly on the chosen angle, wherever the tween left
  // it.
  if (auto* wheel = wheelObject.Get()) wheel->SetRotationZ(targetSlotFinalAngle);
  KeepSlotsUpright(targetSlotFinalAngle);
  // Granted when the spin was spent; the end of the turn only shows it.
  UIWheelSlot* slot = wheelSlots[static_cast<size_t>(targetSlotIndex)].Get();
  if (slot) slot->SetReceived(true);
  if (auto* text = prizeText.Get())
    text->text = slot && slot->assignedPlayerReward ? "You won " + slot->assignedPlayerReward->GetRewardTitle() : "";
  // Cleared before the buttons are updated and the hold released, so anything that reacts to the
  // release can already start a new spin.
  isSpinning = false;
  UpdateButtonStates(false);
  FireEvent(onPrizeDisplayHold, engine::Box(false));
}
