/*
 * Keeps the player's card collection: a saved record for each card of the data, the equipped
 * cards, the slot count, and for each drawable rank a list of cards not yet at the top level.
 * OnCreate fills these from the database and the save store. Afterwards the handlers change them
 * in answer to screen events, write the change to the store and then fire an answering event. The
 * same record objects sit in all these containers, so a change made through one is seen through
 * the others.
 */
#include "cards/PlayerCardsManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

void PlayerCardsManager::OnCreate() {
  if (!cardDatabase) cardDatabase = GetEngine().assets().Find<SOCardDatabase>(SOCardDatabase::kAssetId);
  engine::SaveStore& store = GetEngine().save();
  // Every slot is a tile on the cards screen: a huge count would hang the screen that builds them.
  maxCardSlots = store.LoadInRange<int32_t>(kMaxCardSlotsKey, 1, 1, kMostCardSlots);
  // Without card data the slot count is still loaded, but there are no records, so nothing can be
  // equipped or drawn.
  if (!cardDatabase) return;
  for (const auto& card : cardDatabase->allCards) {
    if (!card) continue;
    // Cards not owned get a record too, at level 0, since a draw picks among records and must be
    // able to reach them.
    auto record = std::make_shared<PlayerCardData>(card->cardID, 0, 0);
    record->LoadData(store);
    allCardData.insert_or_assign(card->cardID, record);
    // The saved flag alone decides here, without a look at the slot count, so more cards can be
    // equipped than there are slots.
    if (record->isEquipped) equippedCards.insert_or_assign(card->cardID, record);
    if (record->level < PlayerCardData::kMaxLevel)
      if (auto* list = NotMaxedList(card->cardRank)) list->push_back(record);
  }
}

PlayerCardsManager* PlayerCardsManager::OfProfile() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCardsManager.Get() : nullptr;
}

// Gives the list itself, so callers can change it. Legendary has none and yields null, which keeps
// such cards out of the draw; a caller passing any rank must test for that.
std::vector<std::shared_ptr<PlayerCardData>>* PlayerCardsManager::NotMaxedList(CardRank rank) {
  switch (rank) {
    case CardRank::Common: return &commonCardDataNotMaxed;
    case CardRank::Rare: return &rareCardDataNotMaxed;
    case CardRank::Epic: return &epicCardDataNotMaxed;
    case CardRank::Legendary: break;
  }
  return nullptr;
}

std::shared_ptr<PlayerCardData> PlayerCardsManager::GetCardData(const std::string& id) const {
  auto it = allCardData.find(id);
  return it == allCardData.end() ? nullptr : it->second;
}

std::shared_ptr<PlayerCardData> PlayerCardsManager::OwnRecord(const engine::Box& data) const {
  const auto* payload = data.As<PlayerCardData>();
  if (!payload) return nullptr;
  auto record = GetCardData(payload->cardID);
  // Only this collection's own records: a copy of one would split the saved state from the screen's.
  return record.get() == payload ? record : nullptr;
}

// A request that breaks a rule is dropped without an event: a foreign record, a card not owned,
// one already equipped, or no free slot. With 3 slots, a fourth card is refused.
void PlayerCardsManager::CardEquipped(const engine::Box& data) {
  auto record = OwnRecord(data);
  if (!record || record->level < 1 || record->isEquipped) return;
  if (static_cast<int64_t>(equippedCards.size()) >= maxCardSlots) return;
  equippedCards.insert_or_assign(record->cardID, record);
  // Saved before the event goes out, so listeners find the map, the flag and the store in
  // agreement.
  record->SetEquipped(true, GetEngine().save());
  FireEvent(onCardEquipped, engine::Box(record));
}

void PlayerCardsManager::CardUnequipped(const engine::Box& data) {
  auto record = OwnRecord(data);
  if (!record) return;
  // The local pointer and allCardData still hold the record, so erasing it here does not destroy
  // it. A card that was not equipped passes through too: the erase does nothing, and the flag is
  // saved and the event fired all the same.
  equippedCards.erase(record->cardID);
  record->SetEquipped(false, GetEngine().save());
  FireEvent(onCardUnequipped, engine::Box(record));
}

bool PlayerCardsManager::CanDrawCard() const {
  return !commonCardDataNotMaxed.empty() || !rareCardDataNotMaxed.empty() || !epicCardDataNotMaxed.empty();
}

// Shares are moved and not dropped, so the three always add up to 100. With only Epic left, 90
// goes to Rare, making 98, and that goes to Epic, making 100. At least one rank must be available;
// with none, the result would be 100 for Common.
std::array<int, 3> PlayerCardsManager::RankWeights(bool hasCommon, bool hasRare, bool hasEpic) {
  int common = 90, rare = 8, epic = 2;
  if (!hasCommon) {
    rare += common;
    common = 0;
  }
  // Must follow the Common step, because rare may by now carry Common's 90 as well, and that has
  // to move on with it.
  if (!hasRare) {
    (hasCommon ? common : epic) += rare;
    rare = 0;
  }
  // A share left on an empty rank would draw nothing after the gems were taken.
  if (!hasEpic) {
    (hasRare ? rare : common) += epic;
    epic = 0;
  }
  return {common, rare, epic};
}

std::optional<CardRank> PlayerCardsManager::GetRandomAvailableCardRank() {
  if (!CanDrawCard()) return std::nullopt;
  const auto [common, rare, epic] =
      RankWeights(!commonCardDataNotMaxed.empty(), !rareCardDataNotMaxed.empty(), !epicCardDataNotMaxed.empty());
  (void)epic;
  // The roll runs from 0 to 99. With all ranks available 0 to 89 is Common, 90 to 97 Rare and 98
  // to 99 Epic. If Epic is empty the first two add up to 100, so the last return is not reached.
  const int roll = GetEngine().random().Range(0, 100);
  if (roll < common) return CardRank::Common;
  if (roll < common + rare) return CardRank::Rare;
  return CardRank::Epic;
}

std::shared_ptr<PlayerCardData> PlayerCardsManager::GetRandomCardData(CardRank rank) {
  auto* list = NotMaxedList(rank);
  if (!list || list->empty()) return nullptr;
  // Each card of the rank has the same chance, whatever its level. The upper bound is excluded, so
  // the index stays inside the list.
  return (*list)[static_cast<size_t>(GetEngine().random().Range(0, static_cast<int>(list->size())))];
}

// Picks a record, adds one copy, reports the result and takes a card that reached the top level
// out of the draw. It returns without an event if no card can be drawn.
void PlayerCardsManager::RewardRandomCard() {
  const std::optional<CardRank> rank = GetRandomAvailableCardRank();
  if (!rank) return;
  std::shared_ptr<PlayerCardData> record;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  // The first purchase gives a fixed card whatever rank was rolled. If that card is not in the
  // data or is already at the top level, record stays null and the random pick below takes over.
  if (tracked && tracked->totalCardsPurchased <= 0) {
    record = GetCardData(kFirstCardID);
    if (record && record->level >= PlayerCardData::kMaxLevel) record = nullptr;
  }
  if (!record) record = GetRandomCardData(*rank);
  if (!record) return;

  // Taken before AddExp, which changes the record in place. For a card at level 1 with one copy,
  // the old text is "1/2"; the new copy meets the need of 2, so the record then reads level 2 with
  // 0 copies.
  const int32_t oldExp = record->exp;
  const int32_t oldLevel = record->level;
  const std::string oldExpString = record->GetExpString();
  record->AddExp(1, GetEngine().save());

  std::shared_ptr<Card> card = cardDatabase ? cardDatabase->GetCardByID(record->cardID) : nullptr;
  FireEvent(onCardRewarded, engine::Box(CardRewardedData{card, record, record->exp, record->level, oldLevel, oldExp,
                                                         oldExpString}));
  if (record->level >= PlayerCardData::kMaxLevel) {
    // Out of the draw: from its own rank's list (the first card may not be of the rank rolled).
    for (CardRank r : {CardRank::Common, CardRank::Rare, CardRank::Epic}) {
      // No null test is needed, as the loop names just the three ranks that have a list.
      auto* list = NotMaxedList(r);
      list->erase(std::remove(list->begin(), list->end(), record), list->end());
    }
  }
}

void PlayerCardsManager::IncreaseMaxCardSlot() {
  engine::Log::PrintDebug("IncreaseMaxCardSlot");
  // At the limit nothing is saved and no event is fired.
  if (maxCardSlots >= kMostCardSlots) return;
  maxCardSlots = engine::SaturatingAdd(maxCardSlots, int32_t{1});
  GetEngine().save().Save<int32_t>(kMaxCardSlotsKey, maxCardSlots);
  // The event carries the number of free slots, not the new maximum.
  FireEvent(onMaxCardsChanged, engine::Box(GetCardSlotDifferential()));
}

// Negative when more cards are equipped than there are slots: 1 slot and 3 cards give -2. The
// subtraction is done in 64 bits and clamped, so the result cannot wrap.
int32_t PlayerCardsManager::GetCardSlotDifferential() const {
  const int64_t free = static_cast<int64_t>(maxCardSlots) - static_cast<int64_t>(equippedCards.size());
  return static_cast<int32_t>(std::clamp<int64_t>(free, INT32_MIN, INT32_MAX));
}

void PlayerCardsManager::CheckEquippedCount() const {
  engine::Log::PrintDebug("Equipped cards: " + std::to_string(equippedCards.size()));
}
