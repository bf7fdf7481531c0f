#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "cards/Card.h"
#include "cards/PlayerCardData.h"
#include "cards/SOCardDatabase.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UICardContainer;
class UICardInfoPopup;

// The cards screen: a tile per card, the equipped row with one placeholder per free slot, the gem
// prices of a random card and of the next slot, and the one-time gift of 40 gems after the second
// finished run. It sends requests through events and redraws only from the collection's answers.
class UICardsManager : public engine::Component {
 public:
  static constexpr const char* kHasClaimedFreeGemsKey = "has-claimed-free-gems";
  static constexpr int32_t kFreeGems = 40;
  static constexpr int32_t kFirstSlotCost = 50;

  std::shared_ptr<SOCardDatabase> cardDatabase;
  int32_t cardCost = 20;     // gems for one random card
  int32_t cardSlotCost = 0;  // gems for the next slot, computed
  std::string gemSprite = "gem";
  engine::Ref<engine::ui::Text> cardSlotCostText;
  engine::Ref<engine::ui::Button> purchaseCardBtn;  // both dim while the gems fall short
  engine::Ref<engine::ui::Button> purchaseSlotBtn;
  engine::Ref<UICardInfoPopup> infoPopup;
  engine::Ref<engine::GameObject> initalFreeGemPopup;
  ObjectTemplate cardContainerPrefab;      // a UICardContainer on its root
  ObjectTemplate cardSlotContainerPrefab;  // a free-slot placeholder
  std::vector<engine::Ref<UICardContainer>> allEquippedCardContainers;
  std::vector<engine::Ref<UICardContainer>> allCardContainers;
  std::vector<engine::Ref<engine::GameObject>> allOpenSlotContainers;
  engine::Ref<engine::GameObject> equippedCardScrollContent;
  engine::Ref<engine::GameObject> allCardsScrollContent;
  std::shared_ptr<GameEvent> onRandomCardReward;  // no payload: a card was paid for
  std::shared_ptr<GameEvent> onCardSlotReward;    // no payload: a slot was paid for
  std::shared_ptr<GameEvent> onRewardReceive;     // RewardDisplayInfo of the free gems
  std::shared_ptr<GameEvent> onMessageShow;       // string: why a press buys nothing

  // Called by the home screen on its first frame.
  void InitializeCardUI();
  // 2^(slots - 1) x 50, saturated at the 32-bit limit: 50 for the second slot, then 100, 200, ...
  void SetCardSlotCost();
  static int32_t SlotCostFor(int32_t maxCardSlots);

  // Responses to the collection's events.
  void MaxCardSlotChanged(const engine::Box& data);
  void CardEquipped(const engine::Box& data);
  void CardUnequipped(const engine::Box& data);
  void CardRewarded(const engine::Box& data);

  // The buy button: with the gems and a card left to draw, the charge, the draw and the purchase
  // count land in one save batch. Too few gems: the message; no card left to draw: nothing.
  void PurchaseCardClicked();
  void PurchaseCard();
  // The slot button: charge and slot in one save batch; too few gems: the message, and nothing else.
  void PurchaseCardSlot();
  void CardSlotPurchased();
  void ClaimInitialFreeGems();
  void OpenInfoPopup(const std::shared_ptr<Card>& card, const std::shared_ptr<PlayerCardData>& data);
  void OnFrame() override;

 private:
  UICardContainer* MakeTile(engine::GameObject* parent, const std::shared_ptr<PlayerCardData>& data);
  void ClearScreen();
};
