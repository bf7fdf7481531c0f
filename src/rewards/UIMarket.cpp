/*
 * Runs the gem market: opening the window gives the items their save keys and loads their state,
 * then restocks them when a new market day has begun. A buy click passes from the price button to
 * PurchaseItem, which takes the gems, grants the rewards and marks the item in one batch. The save
 * store holds what was bought, and the overlays are redrawn from it.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIMarketItemContainer.h"
#include "rewards/UIMarketManager.h"
#include "rewards/UIMarketSet.h"
#include "rewards/UIUniversalGemPurchaseBtn.h"

namespace {

// Gives null when there is no player profile or it has no currency manager; callers then refuse
// the purchase.
PlayerCurrencyManager* Wallet() {
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

}  // namespace

void UIMarketManager::InitializeMarketSets() {
  for (const auto& set : allMarketSets)
    if (UIMarketSet* s = set.Get()) s->InitializeMarket();
}

bool UIMarketManager::RestockIfDue() {
  engine::SaveStore& store = GetEngine().save();
  const engine::DateTime now = GetEngine().clock().Now();
  // At 07:30 today's 08:00 is still ahead, so the boundary moves back to yesterday's. A restock
  // made yesterday at 09:00 is then recent enough, and the next one comes due at 08:00 today. With
  // no saved time the market restocks at once.
  engine::DateTime boundary = now.Date().AddHours(kRestockHour);  // the last 08:00 up to now
  if (now < boundary) boundary = boundary.AddHours(-24);
  // A clock set back leaves the last restock ahead of the boundary: no restock.
  if (store.KeyExists(kLastRestockKey) && store.Load(kLastRestockKey, engine::DateTime{}) >= boundary) return false;
  engine::SaveStore::Batch batch(store);
  for (const auto& set : allMarketSets)
    if (UIMarketSet* s = set.Get()) s->ResetAllMarketItems();
  store.Save(kLastRestockKey, now);
  return true;
}

void UIMarketManager::OpenWindow() {
  UIWindow::OpenWindow();
  // Has to come before RestockIfDue, because the reset writes under item keys that are only built
  // during initialization.
  InitializeMarketSets();
  RestockIfDue();
}

// A missing item is skipped but still uses up its index, so the keys of the items after it do not
// change.
void UIMarketSet::InitializeMarket() {
  for (size_t i = 0; i < allMarketItemContainers.size(); ++i)
    if (UIMarketItemContainer* item = allMarketItemContainers[i].Get())
      item->InitializeContainer(marketLabelString, static_cast<int>(i));
}

void UIMarketSet::ResetAllMarketItems() {
  engine::SaveStore::Batch batch(GetEngine().save());
  for (const auto& item : allMarketItemContainers)
    if (UIMarketItemContainer* i = item.Get()) i->ResetMarketItem();
}

void UIMarketItemContainer::InitializeContainer(const std::string& setString, int containerIndex) {
  marketSetString = setString;
  marketItemIndex = containerIndex;
  // The third item of a set labelled "Daily" gets the key "Daily-2".
  marketItemIDString = marketSetString + "-" + std::to_string(marketItemIndex);
  // Tiles beyond the rewards stay as designed; rewards beyond the tiles are granted unseen.
  for (size_t i = 0; i < rewardContainers.size() && i < rewards.size(); ++i) {
    UIPlayerRewardContainer* tile = rewardContainers[i].Get();
    if (!rewards[i]) {
      engine::Log::PrintWarning(marketItemIDString + " is null");
      continue;
    }
    if (!tile) continue;
    tile->SetRewardContainer(rewards[i]);
    tile->SetRewardColor();
  }
  LoadMarketItem();
}

void UIMarketItemContainer::LoadMarketItem() { SetPurchased(IsPurchased()); }

bool UIMarketItemContainer::IsPurchased() { return GetEngine().save().Load(marketItemIDString, false); }

// True only when the item has at least one reward and all of them are owned. A bundle that
// includes currency is never owned, since that reward keeps the default answer of false, so it can
// be bought again after each restock.
bool UIMarketItemContainer::IsOwned() const {
  bool any = false;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    if (!reward->IsOwned()) return false;
    any = true;
  }
  return any;
}

// Makes no checks of its own: callers first make sure the item is neither bought nor owned, and
// open the batch that joins the grants with the mark.
void UIMarketItemContainer::GrantAndMark() {
  for (const auto& reward : rewards)
    if (reward) reward->GiveReward();
  GetEngine().save().Save(marketItemIDString, true);
}

bool UIMarketItemContainer::RewardItems() {
  // A bought item never grants twice, whoever calls.
  if (IsPurchased() || IsOwned()) return false;
  {
    engine::SaveStore::Batch batch(GetEngine().save());
    GrantAndMark();
  }
  SetPurchased(true);
  return true;
}

// All refusals come before the batch, so a failed purchase costs nothing. The price is paid by
// rewarding a negative number of gems.
bool UIMarketItemContainer::PurchaseItem(int gemCost) {
  PlayerCurrencyManager* wallet = Wallet();
  if (!wallet || IsPurchased() || IsOwned() || !wallet->CanAffordGems(gemCost)) return false;
  {
    engine::SaveStore::Batch batch(GetEngine().save());
    wallet->OnGemsRewarded(engine::Box(-gemCost));
    GrantAndMark();
  }
  SetPurchased(true);
  return true;
}

// Clears only the purchase mark; an item whose rewards are all owned stays covered and reads
// OWNED.
void UIMarketItemContainer::ResetMarketItem() {
  GetEngine().save().Save(marketItemIDString, false);
  SetPurchased(false);
}

// A purchase takes precedence over ownership, so a skin just bought reads BOUGHT until the next
// restock and OWNED afterwards.
void UIMarketItemContainer::SetPurchased(bool hasPurchased) {
  const bool owned = !hasPurchased && IsOwned();
  if (auto* overlay = purchasedOverlay.Get()) overlay->SetActive(hasPurchased || owned);
  if (auto* text = purchasedText.Get()) text->text = owned ? "OWNED" : "BOUGHT";
}

void UIUniversalGemPurchaseBtn::ShowCost() {
  if (auto* text = gemCostText.Get()) text->text = "<sprite name=gem>" + std::to_string(gemCost);
}

// Only checks the balance and announces the click; the gems are taken by the listener, which for
// market items is PurchaseItem.
void UIUniversalGemPurchaseBtn::PurchaseBtnClicked() {
  PlayerCurrencyManager* wallet = Wallet();
  if (wallet && wallet->CanAffordGems(gemCost)) onPurchaseSuccess.Invoke();
}
