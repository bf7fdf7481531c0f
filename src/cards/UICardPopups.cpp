/*
 * Fills the card info popup and plays the reward popup's two steps. The info popup is painted in
 * full by SetPopup, and its button fires the same kind of equip events as a tile. The reward popup
 * keeps a copy of the draw's data: SetCard shows the state before the draw, then AfterExpBubble
 * reveals the state after it.
 */
#include "cards/UICardPopups.h"

#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

void UICardInfoPopup::SetPopup(std::shared_ptr<PlayerCardData> data, std::shared_ptr<Card> c) {
  cardData = std::move(data);
  card = std::move(c);
  if (auto* t = cardTitle.Get()) t->text = card ? card->cardName : "";
  if (auto* t = cardDesc.Get()) t->text = card ? card->cardDesc : "";
  if (auto* image = cardImage.Get()) image->sprite = card ? card->cardSprite : "card";
  const int32_t level = cardData ? cardData->level : 0;
  for (int i = 0; i < 6; ++i) {
    const int L = i + 1;
    const auto index = static_cast<size_t>(i);
    auto* label = levelTexts[index].Get();
    auto* value = levelValueTexts[index].Get();
    if (value) value->text = card ? card->GetActionDescAtLevel(L) : "";
    if (auto* star = starRanks[index].Get()) star->SetStar(i < level);
    const bool reached = i < level;
    if (label) label->color = reached ? kReachedLabel : kNotReached;
    // At level 3 the values of levels 1 and 2 are white, level 3 is cyan and levels 4 to 6 are
    // grey.
    if (value) value->color = reached ? (L == level ? kCurrentValue : kReachedLabel) : kNotReached;
  }
  if (auto* t = expText.Get()) t->text = cardData ? cardData->GetExpString() : "";
  ShowEquipState(cardData.get(), equipBtnText.Get(), activateBtn.Get());
  // An unowned card cannot be equipped: its button is not offered.
  if (auto* button = activateBtn.Get()) button->gameObject().SetActive(level >= 1);
  // Shown last, once the texts, stars and button match the new card.
  gameObject().SetActive(true);
}

void UICardInfoPopup::ClosePopup() { gameObject().SetActive(false); }

void UICardInfoPopup::ActivateClicked() {
  // Closes in either case, so the popup need not repaint its button after the equip state changes.
  if (cardData) FireEvent(cardData->isEquipped ? onCardUnequip : onCardEquip, engine::Box(cardData));
  ClosePopup();
}

void UICardRewardPopup::SetCard(const engine::Box& data) {
  const auto* rewarded = data.As<CardRewardedData>();
  if (!rewarded) return;
  engine::GameObject* popup = popupObject.Get();
  // Hidden first, so showing it again restarts its clip.
  if (popup) popup->SetActive(false);
  // Copied because AfterExpBubble needs the data after this event has returned.
  currRewardedData = *rewarded;
  const Card* card = currRewardedData.card.get();
  if (auto* icon = cardIcon.Get()) icon->sprite = card ? card->cardSprite : "card";
  if (auto* t = cardName.Get()) t->text = card ? card->cardName : "";
  if (auto* t = cardExp.Get()) t->text = currRewardedData.oldExpString;
  // Stars show the old level, so a newly gained one stays empty until AfterExpBubble.
  for (size_t i = 0; i < starRanks.size(); ++i)
    if (auto* star = starRanks[i].Get()) star->SetStar(static_cast<int32_t>(i) < currRewardedData.oldLevel);
  if (auto* bubble = expBubble.Get()) bubble->SetActive(true);
  if (popup) popup->SetActive(true);
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  // Without a profile or wallet the button stays hidden.
  if (auto* again = purchaseCardBtn.Get()) again->SetActive(wallet && wallet->CanAffordGems(kBuyAgainGems));
  if (auto* anim = _theAnim.Get()) anim->Play("Reward", true);
}

void UICardRewardPopup::AfterExpBubble() {
  if (auto* bubble = expBubble.Get()) bubble->SetActive(false);
  // Read from the record now, unlike the old text, which was stored as a string with the draw.
  if (auto* t = cardExp.Get()) t->text = currRewardedData.cardData ? currRewardedData.cardData->GetExpString() : "";
  if (auto* feedback = expTextFeedback.Get()) feedback->Play();
  if (currRewardedData.cardLevel != currRewardedData.oldLevel) {
    // Only the new level's star is lit: going from level 2 to 3 fills index 2, as the lower ones
    // were filled by SetCard.
    const int32_t index = currRewardedData.cardLevel - 1;
    if (index >= 0 && index < static_cast<int32_t>(starRanks.size()))
      if (auto* star = starRanks[static_cast<size_t>(index)].Get()) star->SetStar(true);
    if (auto* feedback = starFeedback.Get()) feedback->Play();
  }
}

void UICardRewardPopup::ClosePopup() {
  if (auto* popup = popupObject.Get()) popup->SetActive(false);
}
