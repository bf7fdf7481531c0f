/*
 * Switches one lab slot panel between locked, free and busy by toggling its child objects, and
 * turns presses into purchases, rushes or the choice window. The stored copy in researchData marks
 * the slot as busy: while it is empty, the timed refresh and the rushes do nothing.
 * SetProgressStatus keeps rushCost current, OnFrame dims the button by it and RushClicked charges
 * it. SetIndex has to run before any press, because containerIndex is the slot number passed to
 * the lab and the manager.
 */
#include "workshop/UIResearchInProgressContainer.h"

#include <string>

#include "core/BuyButtonLook.h"
#include "core/TimeStringFormatter.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "services/RewardedAdContainer.h"
#include "workshop/UIChooseResearchWindow.h"
#include "workshop/UIResearchManager.h"

namespace {

// A reference that resolves to null is skipped, so a panel without this label still works.
void Put(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.Get()) t->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

// Looked up anew on each call; null when there is no profile, which callers treat as unable to
// pay.
PlayerCurrencyManager* Wallet() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

}  // namespace

// The title counts from one, the stored index from zero: index 0 reads "Lab 1".
void UIResearchInProgressContainer::SetIndex(int index) {
  Put(labTitle, "Lab " + std::to_string(index + 1));
  containerIndex = index;
}

// Removes only the overlay; SetInUse has to follow to choose between the free and the busy
// content.
void UIResearchInProgressContainer::SetUnlocked() {
  gameObject().SetActive(true);
  Show(lockedOverlay, false);
}

void UIResearchInProgressContainer::SetLocked(int32_t gemsReq) {
  gameObject().SetActive(true);
  gemCost = gemsReq;
  Put(gemCostText, engine::Format("<sprite=1>{0}", gemsReq));
  // A slot for sale has no content of its own to show through the overlay.
  Show(unlockedContentContainer, false);
  Show(inProgressContainer, false);
  Show(lockedOverlay, true);
}

void UIResearchInProgressContainer::SetDisabled() { gameObject().SetActive(false); }

// The panel keeps a copy, so later changes to the lab's record show up only after another call.
void UIResearchInProgressContainer::SetInUse(const ResearchData* record) {
  if (!record) {
    researchData.reset();
    Show(unlockedContentContainer, true);
    Show(inProgressContainer, false);
    return;
  }
  researchData = *record;
  const SOResearch* research = record->research.get();
  Put(researchName, research ? research->researchName : "");
  const int32_t level = research ? research->level : 0;
  // Shows the step being researched: level 3 gives 3, the sprite, then 4.
  Put(researchLevel, engine::Format("Lvl {0}<sprite=4>{1}", level, level + 1));
  // Needs researchData set above; filling the bar and price now avoids waiting for the next timed
  // refresh.
  SetProgressStatus();
  Put(valueText, research ? research->GetDisplayText(level) + "<sprite=4>" + research->GetDisplayText(level + 1) : "");
  Show(inProgressContainer, true);
  Show(unlockedContentContainer, false);
}

void UIResearchInProgressContainer::SetProgressStatus() {
  if (!researchData) return;
  const engine::TimeSpan left = researchData->completionTime - GetEngine().clock().Now();
  if (auto* bar = progressSlider.Get()) {
    const double total = (researchData->completionTime - researchData->startedTime).TotalSeconds();
    bar->SetMaxValue(static_cast<float>(total));
    // The bar shows time elapsed: of 600 seconds with 150 left, the maximum is 600 and the value
    // 450.
    bar->SetValue(static_cast<float>(total - left.TotalSeconds()));
  }
  Put(timeLeftText, TimeStringFormatter::FormatTime(left));
  rushCost = ResearchRushCost(left, gemCostPerSecond);
  Put(rushCostText, "RUSH <sprite=1>" + std::to_string(rushCost));
}

void UIResearchInProgressContainer::OnFrame() {
  const PlayerCurrencyManager* wallet = Wallet();
  buy_button::ShowAffordable(rushBtn.Get(), wallet && wallet->CanAffordGems(rushCost));
  buy_button::ShowAffordable(unlockBtn.Get(), wallet && wallet->CanAffordGems(gemCost));
  if (!researchData) return;
  secondCounter += GetEngine().time().deltaTime();
  // The counter restarts at zero and drops the excess, so refreshes come slightly more than a
  // second apart.
  if (secondCounter >= 1.0f) {
    SetProgressStatus();
    secondCounter = 0.0f;
  }
}

void UIResearchInProgressContainer::OnClick() {
  if (researchData) return;
  const UIResearchManager* manager = researchManager.Get();
  if (auto* window = manager ? manager->chooseResearchManager.Get() : nullptr) window->ChooseResearchIndex(containerIndex);
}

void UIResearchInProgressContainer::RushClicked() {
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  PlayerCurrencyManager* wallet = Wallet();
  // The slot may have completed since this panel last looked: rush only what still runs.
  const ResearchData* record = lab ? lab->BusyRecord(containerIndex) : nullptr;
  // Comparing completion times catches a slot that has since been given another research than the
  // one shown here.
  if (!wallet || !researchData || !record || record->completionTime != researchData->completionTime) return;
  // The price shown is the price paid: it is at most a second old, and the price can rise as the
  // time left falls below a day, so recomputing it at the click could charge more than shown.
  const int32_t price = rushCost;
  if (!wallet->CanAffordGems(price)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
    return;
  }
  // The payment goes in as a callback with the price copied; a price of 30 is booked as a reward
  // of -30.
  lab->CompleteSlot(containerIndex, [wallet, price] { wallet->OnGemsRewarded(engine::Box(-price)); });
}

void UIResearchInProgressContainer::RushWithAdClicked() {
  const UIResearchManager* manager = researchManager.Get();
  if (!researchData || !manager || !manager->rushOffers.CanRushWithAd()) return;
  engine::ui::Button* button = rushWithAdBtn.Get();
  // This only starts the offer; the slot is completed later, in OnRushAdCompleted.
  if (auto* offer = button ? button->GetComponent<RewardedAdContainer>() : nullptr) offer->OnWatchAdBtnClicked();
}

void UIResearchInProgressContainer::OnRushAdCompleted() {
  if (auto* manager = researchManager.Get()) manager->RushAdWatched(containerIndex);
}

void UIResearchInProgressContainer::OnPurchaseResearchSlotClicked() {
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  PlayerCurrencyManager* wallet = Wallet();
  // Only the first locked panel may buy: with 2 usable slots that is index 2, titled "Lab 3".
  if (!lab || !wallet || containerIndex != lab->maxResearchSlots) return;
  // The price charged is the database's for the first locked slot, which is what this panel shows.
  switch (lab->BuyResearchSlot(*wallet)) {
    case PlayerResearchManager::Purchase::CannotAfford:
      FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
      return;
    case PlayerResearchManager::Purchase::Refused:
      return;
    case PlayerResearchManager::Purchase::Done:
      break;
  }
  // Shows this panel as unlocked and moves the sale on to the next one.
  if (auto* manager = researchManager.Get()) manager->CheckResearchSlots();
}

void UIResearchInProgressContainer::SetRushAdBtnEnabled(bool enabled) {
  engine::Log::Print(std::string("Setting ad btn enabled as: ") + (enabled ? "True" : "False"));
  if (auto* button = rushWithAdBtn.Get()) button->gameObject().SetActive(enabled);
}
