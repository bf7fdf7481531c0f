#pragma once
#include <array>
#include <memory>

#include "cards/Card.h"
#include "cards/PlayerCardData.h"
#include "cards/UICardContainer.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/fx/Feedback.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A card's description and its value at each of the six levels, with the equip button.
class UICardInfoPopup : public engine::Component {
 public:
  static constexpr engine::Color kReachedLabel{1, 1, 1, 1};
  static constexpr engine::Color kCurrentValue{0, 1, 1, 1};
  static constexpr engine::Color kNotReached{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::ui::Text> cardTitle;
  engine::Ref<engine::ui::Text> cardDesc;
  engine::Ref<engine::ui::Image> cardImage;
  std::array<engine::Ref<engine::ui::Text>, 6> levelTexts;
  std::array<engine::Ref<engine::ui::Text>, 6> levelValueTexts;
  std::array<engine::Ref<UIStarRank>, 6> starRanks;
  engine::Ref<engine::ui::Text> expText;
  engine::Ref<engine::ui::Text> equipBtnText;
  engine::Ref<engine::ui::Button> activateBtn;
  std::shared_ptr<PlayerCardData> cardData;
  std::shared_ptr<Card> card;
  std::shared_ptr<GameEvent> onCardEquip;
  std::shared_ptr<GameEvent> onCardUnequip;

  void SetPopup(std::shared_ptr<PlayerCardData> data, std::shared_ptr<Card> c);
  void ClosePopup();
  void ActivateClicked();
};

// Shown after every draw: the card with its old copies text, then (when the "Reward" clip calls
// AfterExpBubble) the new text and, on a level gain, the new star.
class UICardRewardPopup : public engine::Component {
 public:
  static constexpr int32_t kBuyAgainGems = 20;  // the buy-again button shows from this many gems

  engine::Ref<engine::ui::Animator> _theAnim;  // state "Reward"
  engine::Ref<engine::GameObject> expBubble;
  engine::Ref<engine::GameObject> purchaseCardBtn;
  std::array<engine::Ref<UIStarRank>, 6> starRanks;
  engine::Ref<engine::ui::Image> cardIcon;
  engine::Ref<engine::ui::Text> cardName;
  engine::Ref<engine::ui::Text> cardExp;
  CardRewardedData currRewardedData;
  engine::Ref<engine::Feedback> expTextFeedback;
  engine::Ref<engine::Feedback> starFeedback;
  engine::Ref<engine::GameObject> popupObject;  // what is shown and hidden

  // Response to onCardRewarded: a CardRewardedData; anything else is ignored.
  void SetCard(const engine::Box& data);
  void AfterExpBubble();
  void ClosePopup();
};
