/*
 * Makes one visit to the cards screen: takes the free gift if it is offered, buys slots, then
 * cards, and finally equips the best owned cards. Changes go through button presses, while the
 * profile's wallet and collection are read directly to decide the next press and to see whether
 * the last one worked. Slots come before cards, so a card drawn now can justify a new slot only on
 * a later visit.
 */
#include "AutoplayCards.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "AutoplayHome.h"
#include "cards/PlayerCardsManager.h"
#include "cards/UICardsManager.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

constexpr const char* kCardsButton = "HomeCanvas/TabBar/CardsTab";
constexpr const char* kCardsBack = "HomeCanvas/TabBar/HomeTab";
constexpr const char* kCards = "HomeCanvas/Sections/CardsScreen/Cards/";
constexpr const char* kRewardToastClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
// Bounds both buying loops, which otherwise end when a condition fails or a press changes nothing.
constexpr int kMaxPurchases = 100;  // one visit; far more than a visit's gems buy

}  // namespace

AutoplayCardsVisit AutoplayCards::Visit() {
  AutoplayCardsVisit visit;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  PlayerCardsManager* collection = profile ? profile->playerCardsManager.Get() : nullptr;
  const std::string base(kCards);
  // The press comes last in the chain, so nothing is touched unless the wallet, the collection and
  // an open tab are all there. The early return reports a visit of zeros.
  if (!wallet || !collection || !autoplay_home::IsTabOpen(ui_, kCardsButton) || !Press(kCardsButton)) return visit;
  ui_.WaitFrames(1);
  if (ui_.IsShown(base + "FreeGems")) {
    Press(base + "FreeGems/Panel/ClaimBtn");
    // The gift's toast covers the screen until it is read.
    ui_.WaitSeconds(0.3f);
    if (ui_.IsShown(kRewardToastClose)) Press(kRewardToastClose);
    ui_.WaitSeconds(0.3f);
  }
  // Read after the gift, so gems from it do not hide spending: collecting 20 and then spending 50
  // reports 50, not 30.
  const int32_t gemsBefore = wallet->gems;

  const UICardsManager* screen = engine_.FindComponent<UICardsManager>(true);
  // A slot pays only for a card that would otherwise sit out.
  const auto ownedCount = [&] {
    int n = 0;
    for (const auto& [id, record] : collection->allCardData)
      if (record && record->level >= 1) ++n;
    return n;
  };
  for (int i = 0; screen && i < kMaxPurchases; ++i) {
    // With 4 cards owned and 3 slots, one slot is bought; at 4 and 4 the loop stops.
    if (ownedCount() <= collection->maxCardSlots || !wallet->CanAffordGems(screen->cardSlotCost)) break;
    const int32_t slotsBefore = collection->maxCardSlots;
    // A press can succeed without a purchase, so the slot count itself is compared. The card loop
    // does the same with the gem balance.
    if (!Press(base + "Shop/BuySlotBtn") || collection->maxCardSlots == slotsBefore) break;
    ++visit.slots;
  }
  for (int i = 0; screen && i < kMaxPurchases; ++i) {
    if (!wallet->CanAffordGems(screen->cardCost) || !collection->CanDrawCard()) break;
    const int32_t gems = wallet->gems;
    if (!Press(base + "Shop/BuyCardBtn") || wallet->gems == gems) break;
    ++visit.bought;
    // The reward shows the old copies, then the new ones: watch it through, then close it.
    ui_.WaitSeconds(0.8f);
    Press(base + "CardReward/Content/Panel/CloseBtn");
  }

  // The best owned cards, as many as there are slots.
  std::vector<std::shared_ptr<PlayerCardData>> owned;
  for (const auto& [id, record] : collection->allCardData)
    if (record && record->level >= 1) owned.push_back(record);
  // A card missing from the database ranks -1 and sorts behind cards of rank 0 and up.
  const auto rankOf = [&](const PlayerCardData& record) {
    const auto card = collection->cardDatabase ? collection->cardDatabase->GetCardByID(record.cardID) : nullptr;
    return card ? static_cast<int>(card->cardRank) : -1;
  };
  // Rank decides before level: rank 2 at level 1 goes ahead of rank 1 at level 9. Full ties keep
  // the collection's order.
  std::stable_sort(owned.begin(), owned.end(), [&](const auto& a, const auto& b) {
    if (rankOf(*a) != rankOf(*b)) return rankOf(*a) > rankOf(*b);
    return a->level > b->level;
  });
  // Clamped first, because a negative count cast to size_t would become huge and select every
  // owned card.
  const size_t slots = static_cast<size_t>(std::max(collection->maxCardSlots, 0));
  std::set<std::string> best;
  for (size_t i = 0; i < owned.size() && i < slots; ++i) best.insert(owned[i]->cardID);
  const auto activate = [&](const std::string& id) {
    Press(base + "Collection/List/Content/" + id + "/ActivateBtn", true);
  };
  // The same button switches a card on and off, so only cards in the wrong state are pressed.
  // Unwanted cards come off first to free slots for the new ones.
  for (const auto& [id, record] : collection->allCardData)
    if (record->isEquipped && !best.count(id)) activate(id);
  for (const std::string& id : best)
    if (!collection->GetCardData(id)->isEquipped) activate(id);

  // Taken from the collection after the presses, so it shows what is really equipped and not what
  // was intended.
  visit.equipped = static_cast<int>(collection->equippedCards.size());
  visit.gemsSpent = gemsBefore - wallet->gems;
  Press(kCardsBack);
  return visit;
}
