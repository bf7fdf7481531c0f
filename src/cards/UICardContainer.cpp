/*
 * Draws one card tile from a collection record and its Card. SetCard stores both and paints
 * everything; SetStats, CheckUnlocked and CheckEquipped can later repaint parts by reading the
 * same record again. Clicks change no state here: they open the info popup or fire an equip event.
 */
#include "cards/UICardContainer.h"

#include "cards/UICardPopups.h"
#include "cards/UICardsManager.h"
#include "engine/ui/Image.h"

void UIStarRank::SetStar(bool isFilled) {
  if (auto* image = starImage.Get()) image->sprite = isFilled ? filledStar : unfilledStar;
}

void ShowEquipState(const PlayerCardData* data, engine::ui::Text* label, engine::ui::Button* button) {
  const bool equipped = data && data->isEquipped;
  if (label) label->text = equipped ? "Deactivate" : "Activate";
  if (button)
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>())
      image->color = equipped ? kEquippedColor : kUnequippedColor;
}

void UICardContainer::SetCard(UICardsManager* m, std::shared_ptr<PlayerCardData> data, std::shared_ptr<Card> c) {
  manager = m;
  cardData = std::move(data);
  card_ = std::move(c);
  if (auto* t = titleText.Get()) t->text = card_ ? card_->cardName : (cardData ? cardData->cardID : "");
  if (auto* image = cardImage.Get()) image->sprite = card_ ? card_->cardSprite : "card";
  // Runs after cardData is stored, since both calls read the level and equip state from it.
  SetStats();
  CheckEquipped();
}

void UICardContainer::SetStats() {
  CheckUnlocked();
  const int32_t level = cardData ? cardData->level : 0;
  // At level 3 stars 0, 1 and 2 are filled and the rest are empty; without a record all are empty.
  for (size_t i = 0; i < starRanks.size(); ++i)
    if (auto* star = starRanks[i].Get()) star->SetStar(static_cast<int32_t>(i) < level);
  if (auto* t = expText.Get()) t->text = cardData ? cardData->GetExpString() : "";
}

void UICardContainer::CheckUnlocked() {
  const bool locked = !cardData || cardData->level <= 0;
  if (auto* overlay = lockedOverlay.Get()) overlay->SetActive(locked);
  // The collection refuses to equip a card not owned, so its button is not offered.
  if (auto* button = activateBtn.Get()) button->gameObject().SetActive(!locked);
}

void UICardContainer::CheckEquipped() { ShowEquipState(cardData.get(), equipBtnText.Get(), activateBtn.Get()); }

void UICardContainer::OpenInfoPopup() {
  if (auto* m = manager.Get()) m->OpenInfoPopup(card_, cardData);
}

void UICardContainer::EquipCard() {
  if (!cardData) return;
  // The record's state at the click picks the event, so one button serves both ways.
  FireEvent(cardData->isEquipped ? onCardUnequip : onCardEquip, engine::Box(cardData));
}
