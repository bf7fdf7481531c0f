#pragma once
#include <array>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/PlayerCardData.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UICardsManager;

// One level star: filled or not.
class UIStarRank : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> starImage;
  std::string filledStar = "star";
  std::string unfilledStar = "star_empty";
  void SetStar(bool isFilled);
};

// The equip button's look: green "Deactivate" while equipped, white "Activate" otherwise.
inline constexpr engine::Color kEquippedColor{0, 1, 0, 1};
inline constexpr engine::Color kUnequippedColor{1, 1, 1, 1};

// One card tile: picture, name, six stars, copies text, a locked overlay while not owned, and the
// activate button. Tiles hold the collection's own record and are redrawn by the screen's responses.
class UICardContainer : public engine::Component {
 public:
  engine::Ref<UICardsManager> manager;
  engine::Ref<engine::GameObject> lockedOverlay;
  engine::Ref<engine::ui::Image> cardImage;
  engine::Ref<engine::ui::Button> cardBtn;  // the picture: opens the info popup
  engine::Ref<engine::ui::Button> activateBtn;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> equipBtnText;
  std::array<engine::Ref<UIStarRank>, 6> starRanks;
  engine::Ref<engine::ui::Text> expText;
  std::shared_ptr<PlayerCardData> cardData;
  std::shared_ptr<GameEvent> onCardEquip;    // the PlayerCardData
  std::shared_ptr<GameEvent> onCardUnequip;  // the PlayerCardData

  const std::shared_ptr<Card>& card() const { return card_; }
  void set_card(std::shared_ptr<Card> c) { card_ = std::move(c); }

  void SetCard(UICardsManager* m, std::shared_ptr<PlayerCardData> data, std::shared_ptr<Card> c);
  void SetStats();
  void CheckEquipped();
  void CheckUnlocked();
  void OpenInfoPopup();
  void EquipCard();

 private:
  std::shared_ptr<Card> card_;
};

// Sets the equip button's text and colour for a record.
void ShowEquipState(const PlayerCardData* data, engine::ui::Text* label, engine::ui::Button* button);
