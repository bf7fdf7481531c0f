/*
 * Runs the cards screen: a list of all cards, a row of equipped cards followed by free-slot
 * placeholders, and the purchases of draws and slots. InitializeCardUI rebuilds everything from
 * the profile's collection; afterwards the event responses change only the tiles concerned.
 * Purchases take gems from the wallet and fire events for the card or slot instead of changing the
 * collection here. The sizes of the tile lists also give the position of new objects in the row,
 * so lists and row must change together.
 */
#include "cards/UICardsManager.h"

#include <algorithm>
#include <limits>

#include "cards/PlayerCardsManager.h"
#include "cards/UICardContainer.h"
#include "cards/UICardPopups.h"
#include "core/BuyButtonLook.h"
#include "core/RewardDisplayInfo.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

PlayerCurrencyManager* Wallet() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

void Remove(engine::Engine& engine, engine::GameObject& object) {
  object.SetActive(false);  // out of the row at once; the object goes at the end of the frame
  engine.Destroy(object);
}

}  // namespace

// Price of the next slot for a given slot count, doubling each time: 1 slot gives 50, 2 give 100,
// 3 give 200. At 27 slots 2^26 x 50 is 3355443200, so the result is capped at 2147483647. Counts
// below 1 are priced as 1.
int32_t UICardsManager::SlotCostFor(int32_t maxCardSlots) {
  const int32_t exponent = std::max(maxCardSlots, 1) - 1;
  // 2^31 x 50 is already past the limit: every price from there on is the limit.
  if (exponent >= 31) return std::numeric_limits<int32_t>::max();
  // Worked out in 64 bits, because the product can pass the 32-bit range before it is capped.
  const int64_t price = (int64_t{1} << exponent) * kFirstSlotCost;
  return static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

void UICardsManager::SetCardSlotCost() {
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  // The price is kept in cardSlotCost, which OnFrame and PurchaseCardSlot read, so this must run
  // again whenever the slot count changes.
  cardSlotCost = SlotCostFor(collection ? collection->maxCardSlots : 1);
  if (auto* t = cardSlotCostText.Get()) t->text = "<sprite=1>" + std::to_string(cardSlotCost);
}

void UICardsManager::ClearScreen() {
  for (auto* list : {&allCardContainers, &allEquippedCardContainers}) {
    for (const auto& tile : *list)
      if (auto* t = tile.Get()) Remove(GetEngine(), t->gameObject());
    // Emptied at once, although the objects live until the end of the frame, so a rebuild counts
    // positions from zero.
    list->clear();
  }
  for (const auto& slot : allOpenSlotContainers)
    if (auto* s = slot.Get()) Remove(GetEngine(), *s);
  allOpenSlotContainers.clear();
}

// Returns null without a prefab or a record, or when the prefab has no UICardContainer, so callers
// test the result before listing it.
UICardContainer* UICardsManager::MakeTile(engine::GameObject* parent, const std::shared_ptr<PlayerCardData>& data) {
  if (!cardContainerPrefab || !data) return nullptr;
  engine::GameObject& root = GetEngine().Instantiate(cardContainerPrefab, parent);
  root.SetName(data->cardID);  // so scripts and autoplay can name the tile
  auto* tile = root.GetComponent<UICardContainer>();
  if (tile) tile->SetCard(this, data, cardDatabase ? cardDatabase->GetCardByID(data->cardID) : nullptr);
  return tile;
}

void UICardsManager::InitializeCardUI() {
  ClearScreen();
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  if (collection) {
    for (const auto& [id, record] : collection->allCardData) {
      if (auto* tile = MakeTile(allCardsScrollContent.Get(), record)) allCardContainers.emplace_back(tile);
      if (!record->isEquipped) continue;
      if (auto* tile = MakeTile(equippedCardScrollContent.Get(), record)) {
        // The number of equipped tiles so far is the index just behind them, which keeps the new
        // tile ahead of the placeholders.
        tile->gameObject().SetSiblingIndex(static_cast<int>(allEquippedCardContainers.size()));
        allEquippedCardContainers.emplace_back(tile);
      }
    }
  }
  SetCardSlotCost();
  // Called directly with the free-slot count, as no event fires on a rebuild. It comes after the
  // loop because placeholders are placed behind the equipped tiles.
  MaxCardSlotChanged(engine::Box(collection ? collection->GetCardSlotDifferential() : 0));
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  // Offered only while totalRuns is exactly 2 and the claim has not been saved.
  if (tracked && tracked->totalRuns == 2 && !GetEngine().save().Load<bool>(kHasClaimedFreeGemsKey, false))
    if (auto* popup = initalFreeGemPopup.Get()) popup->SetActive(true);
}

void UICardsManager::MaxCardSlotChanged(const engine::Box& data) {
  const auto* value = data.As<int32_t>();
  if (!value) return;
  // More equipped cards than slots (a broken save) shows no placeholder rather than a negative count.
  const size_t wanted = static_cast<size_t>(std::max(*value, 0));
  // Each pass adds or removes one placeholder until the count fits: with 3 shown and 1 wanted, two
  // are removed from the front.
  while (allOpenSlotContainers.size() != wanted) {
    if (allOpenSlotContainers.size() > wanted) {
      if (auto* slot = allOpenSlotContainers.front().Get()) Remove(GetEngine(), *slot);
      allOpenSlotContainers.erase(allOpenSlotContainers.begin());
      continue;
    }
    // Leaving here also ends the loop, which could never reach the wanted count without a prefab.
    if (!cardSlotContainerPrefab) return;
    engine::GameObject& slot = GetEngine().Instantiate(cardSlotContainerPrefab, equippedCardScrollContent.Get());
    slot.SetName("Slot");
    slot.SetSiblingIndex(static_cast<int>(allEquippedCardContainers.size()));
    allOpenSlotContainers.emplace_back(&slot);
  }
}

void UICardsManager::CardEquipped(const engine::Box& data) {
  const auto* payload = data.As<PlayerCardData>();
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  if (!payload || !collection) return;
  // Looked up by id to get the shared record, since the payload is a plain pointer and a tile
  // shares ownership.
  const auto record = collection->GetCardData(payload->cardID);
  if (auto* tile = MakeTile(equippedCardScrollContent.Get(), record)) {
    tile->gameObject().SetSiblingIndex(static_cast<int>(allEquippedCardContainers.size()));
    allEquippedCardContainers.emplace_back(tile);
  }
  // The tile in the full list holds the same record, so only its button needs repainting.
  // CheckEquipped reads isEquipped, which must already be changed when this event arrives.
  for (const auto& t : allCardContainers)
    if (auto* tile = t.Get(); tile && tile->cardData.get() == payload) tile->CheckEquipped();
  // The new tile took up a slot, so one placeholder has to go; the count is asked from the
  // collection again.
  MaxCardSlotChanged(engine::Box(collection->GetCardSlotDifferential()));
}

void UICardsManager::CardUnequipped(const engine::Box& data) {
  const auto* payload = data.As<PlayerCardData>();
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  if (!payload || !collection) return;
  for (const auto& t : allCardContainers)
    if (auto* tile = t.Get(); tile && tile->cardData.get() == payload) tile->CheckEquipped();
  for (auto it = allEquippedCardContainers.begin(); it != allEquippedCardContainers.end(); ++it) {
    UICardContainer* tile = it->Get();
    if (!tile || tile->cardData.get() != payload) continue;
    Remove(GetEngine(), tile->gameObject());
    allEquippedCardContainers.erase(it);
    // The erase invalidates the iterator, and a record has one tile in this row, so the search
    // stops.
    break;
  }
  // Runs after the tile has left the list, so the added placeholder gets the right index.
  MaxCardSlotChanged(engine::Box(collection->GetCardSlotDifferential()));
}

void UICardsManager::CardRewarded(const engine::Box& data) {
  const auto* rewarded = data.As<CardRewardedData>();
  if (!rewarded || !rewarded->cardData) return;
  const std::string& id = rewarded->cardData->cardID;
  for (const auto& t : allCardContainers) {
    UICardContainer* tile = t.Get();
    if (!tile || !tile->cardData || tile->cardData->cardID != id) continue;
    // The tile shares the collection's record, so reading it again is enough to show the new level
    // and copies.
    tile->SetStats();
    if (!tile->cardData->isEquipped) continue;
    // An equipped card has a second tile in the equipped row, which needs the same repaint.
    for (const auto& e : allEquippedCardContainers)
      if (auto* equipped = e.Get(); equipped && equipped->cardData && equipped->cardData->cardID == id)
        equipped->SetStats();
  }
}

void UICardsManager::PurchaseCardClicked() {
  PlayerCurrencyManager* wallet = Wallet();
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  if (!wallet) return;
  if (!wallet->CanAffordGems(cardCost)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
    return;
  }
  // Every card at level 6: nothing can be drawn, so nothing is sold.
  if (!collection || !collection->CanDrawCard()) return;
  // Covers both the charge and the draw, as PurchaseCard fires its event while the batch is still
  // open.
  engine::SaveStore::Batch batch(GetEngine().save());
  // The charge is a reward of a negative amount.
  wallet->OnGemsRewarded(engine::Box(int32_t{-cardCost}));
  PurchaseCard();
}

// Checks the balance each frame, so both buttons follow gem changes from anywhere; without a
// wallet both show as not affordable.
void UICardsManager::OnFrame() {
  const PlayerCurrencyManager* wallet = Wallet();
  buy_button::ShowAffordable(purchaseCardBtn.Get(), wallet && wallet->CanAffordGems(cardCost));
  buy_button::ShowAffordable(purchaseSlotBtn.Get(), wallet && wallet->CanAffordGems(cardSlotCost));
}

// Takes no gems itself; PurchaseCardClicked does the checks and the charge first.
void UICardsManager::PurchaseCard() { FireEvent(onRandomCardReward); }

void UICardsManager::PurchaseCardSlot() {
  PlayerCurrencyManager* wallet = Wallet();
  SetCardSlotCost();  // the price at the moment of the click
  const PlayerCardsManager* collection = PlayerCardsManager::OfProfile();
  // At the slot limit IncreaseMaxCardSlot adds nothing, so this must return before the charge.
  if (collection && collection->maxCardSlots >= PlayerCardsManager::kMostCardSlots) return;
  if (!wallet) return;
  if (!wallet->CanAffordGems(cardSlotCost)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
    return;
  }
  {
    engine::SaveStore::Batch batch(GetEngine().save());
    wallet->OnGemsRewarded(engine::Box(int32_t{-cardSlotCost}));
    FireEvent(onCardSlotReward);
  }
  // Reads the slot count again after the event: going from 1 slot to 2 moves the shown price from
  // 50 to 100.
  SetCardSlotCost();
}

// Fires the slot event without touching the wallet, then refreshes the price.
void UICardsManager::CardSlotPurchased() {
  FireEvent(onCardSlotReward);
  SetCardSlotCost();
}

void UICardsManager::ClaimInitialFreeGems() {
  if (auto* popup = initalFreeGemPopup.Get()) popup->SetActive(false);
  {
    // The gems and the claimed flag belong together; the flag keeps InitializeCardUI from offering
    // the gift again.
    engine::SaveStore::Batch batch(GetEngine().save());
    if (PlayerCurrencyManager* wallet = Wallet()) wallet->OnGemsRewarded(engine::Box(kFreeGems));
    GetEngine().save().Save<bool>(kHasClaimedFreeGemsKey, true);
  }
  FireEvent(onRewardReceive, engine::Box(RewardDisplayInfo{gemSprite, std::to_string(kFreeGems) + " Gems"}));
}

void UICardsManager::OpenInfoPopup(const std::shared_ptr<Card>& card, const std::shared_ptr<PlayerCardData>& data) {
  // SetPopup takes the record first and the card second, the reverse of this method's order.
  if (auto* popup = infoPopup.Get()) popup->SetPopup(data, card);
}
