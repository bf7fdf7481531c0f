#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardRank.h"
#include "cards/PlayerCardData.h"
#include "cards/SOCardDatabase.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/save/OrderedMap.h"

// The card collection, a profile manager on the profile root: one saved record per card of the
// database, the equip slots ("max-card-slots", 1 at first) and the equipped cards. Copies come only
// from random draws bought on the cards screen; a card at level 6 leaves the draw.
class PlayerCardsManager : public engine::Component {
 public:
  static constexpr const char* kMaxCardSlotsKey = "max-card-slots";
  // Slots double in price from 50 gems; with this many the next one would cost the 32-bit maximum,
  // so no profile holds more. A stored count outside 1..this is not read.
  static constexpr int32_t kMostCardSlots = 27;
  // The card every profile's first draw gives.
  static constexpr const char* kFirstCardID = "CARD003";

  struct Def {
    std::shared_ptr<SOCardDatabase> cardDatabase;  // null: the game's database from the registry
    std::shared_ptr<GameEvent> onCardEquipped = nullptr;
    std::shared_ptr<GameEvent> onCardUnequipped = nullptr;
    std::shared_ptr<GameEvent> onMaxCardsChanged = nullptr;
    std::shared_ptr<GameEvent> onCardRewarded = nullptr;
  };
  PlayerCardsManager() = default;
  explicit PlayerCardsManager(Def def)
      : cardDatabase(std::move(def.cardDatabase)),
        onCardEquipped(std::move(def.onCardEquipped)),
        onCardUnequipped(std::move(def.onCardUnequipped)),
        onMaxCardsChanged(std::move(def.onMaxCardsChanged)),
        onCardRewarded(std::move(def.onCardRewarded)) {}

  std::shared_ptr<SOCardDatabase> cardDatabase;
  int32_t maxCardSlots = 1;
  // Equipped cards in equip order (the order run start applies them; a later card's tower value wins).
  engine::OrderedMap<std::string, std::shared_ptr<PlayerCardData>> equippedCards;
  engine::OrderedMap<std::string, std::shared_ptr<PlayerCardData>> allCardData;  // in the database's order
  std::vector<std::shared_ptr<PlayerCardData>> commonCardDataNotMaxed;
  std::vector<std::shared_ptr<PlayerCardData>> rareCardDataNotMaxed;
  std::vector<std::shared_ptr<PlayerCardData>> epicCardDataNotMaxed;
  std::shared_ptr<GameEvent> onCardEquipped;     // the PlayerCardData
  std::shared_ptr<GameEvent> onCardUnequipped;   // the PlayerCardData
  std::shared_ptr<GameEvent> onMaxCardsChanged;  // boxed int: free slots after the change
  std::shared_ptr<GameEvent> onCardRewarded;     // boxed CardRewardedData, after every draw

  // Responses. A record of this collection is equipped when a slot is free, it is not equipped yet
  // and it is owned (level 1 or more: an unowned card has no amount to apply). Anything else is
  // ignored without a message.
  void CardEquipped(const engine::Box& data);
  void CardUnequipped(const engine::Box& data);
  // One draw: one copy of a card of a drawn rank (the profile's first draw gives "CARD003"). Does
  // nothing when no card can be drawn; the cards screen refuses the sale first (CanDrawCard).
  void RewardRandomCard();
  // One more slot, saved, with the free slots fired; nothing past kMostCardSlots.
  void IncreaseMaxCardSlot();

  // True while some drawable card is below level 6.
  bool CanDrawCard() const;
  // Weights Common 90, Rare 8, Epic 2; an empty rank's share moves to ranks that still have cards
  // (Common's to Rare; Rare's to Common, else Epic; Epic's to Rare, else Common). Rolls 0..99.
  // nullopt, without a roll, when no rank has a card left.
  std::optional<CardRank> GetRandomAvailableCardRank();
  // The weights (Common, Rare, Epic) out of 100 for which ranks still have cards.
  static std::array<int, 3> RankWeights(bool hasCommon, bool hasRare, bool hasEpic);
  // A record drawn uniformly from that rank's list below level 6; null for an empty list.
  std::shared_ptr<PlayerCardData> GetRandomCardData(CardRank rank);
  int32_t GetCardSlotDifferential() const;
  void CheckEquippedCount() const;

  // The record of that id, or null.
  std::shared_ptr<PlayerCardData> GetCardData(const std::string& id) const;
  std::vector<std::shared_ptr<PlayerCardData>>* NotMaxedList(CardRank rank);

  // The collection of the live profile root (PlayerManager::instance), or null.
  static PlayerCardsManager* OfProfile();

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<PlayerCardData> OwnRecord(const engine::Box& data) const;
};
