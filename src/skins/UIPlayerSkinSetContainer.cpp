/*
 * Shows what a skin line and its variant tiles offer, and turns their presses into requests to the
 * screen's manager. The line hands its skin to each tile with the tile's index as tier, then sets
 * the locks from the player's collection. Buying does not happen here: a press tests the gems and
 * asks the manager for the purchase window, which calls SetTierUnlocked once the purchase is done.
 * Both types check the wallet each frame to keep their buy buttons' look current.
 */
#include "skins/UIPlayerSkinSetContainer.h"

#include "core/BuyButtonLook.h"
#include "core/UiRefs.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "skins/PlayerSkinManager.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

using ui_refs::SetShown;
using ui_refs::SetSprite;
using ui_refs::SetText;

const PlayerCurrencyManager* Wallet() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

// Without a profile or wallet nothing counts as affordable, not even a price of 0.
bool CanAffordGems(int32_t price) {
  const PlayerCurrencyManager* wallet = Wallet();
  return wallet && wallet->CanAffordGems(price);
}

std::string FirstSprite(const SkinSet* set) {
  return set && !set->skinSprites.empty() ? set->skinSprites[0] : std::string();
}

}  // namespace

void UIPlayerSkinTierContainer::SetTierContainer(std::shared_ptr<SOSkin> skin, UIPlayerSkinManager& manager, int tier) {
  skinGemCost_ = UIPlayerSkinManager::GetSkinUnlockCost(tier);
  skin_ = std::move(skin);
  skinManager = &manager;
  skinTier_ = tier;
  // Looks the variant up through skin_ and skinTier_, so both must be set by now; the skin
  // parameter has been moved from and can't be used instead.
  const SkinSet* set = connectedSkinSet();
  SetSprite(tierMinionImage, FirstSprite(set));
  SetSprite(lockedVariantIcon, FirstSprite(set));
  SetText(tierNameText, set ? set->skinName : std::string());
  SetText(lockedVariantNameText, set ? set->skinName : std::string());
  SetText(lockedGemCostText, UIPlayerSkinManager::GemPriceText(skinGemCost_));
}

void UIPlayerSkinTierContainer::SetEquippedOverlay(bool isEquipped) { SetShown(equippedOverlay, isEquipped); }

void UIPlayerSkinTierContainer::SetLockedOverlay(bool isLocked) {
  if (auto* button = skinTierButton.Get()) button->interactable = !isLocked;
  SetShown(lockedOverlay, isLocked);
}

void UIPlayerSkinTierContainer::TierContainerClicked() {
  if (auto* manager = skinManager.Get()) manager->OpenSkinInfoScreen(*this);
}

// Asked anew each frame, so the button follows gems won or spent elsewhere without listening for
// an event.
void UIPlayerSkinTierContainer::OnFrame() { buy_button::ShowAffordable(lockedBuyBtn.Get(), CanAffordGems(skinGemCost_)); }

void UIPlayerSkinTierContainer::PurchaseSkinClicked() {
  if (!CanAffordGems(skinGemCost_)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
    return;
  }
  auto* manager = skinManager.Get();
  auto* line = skinSetContainer.Get();
  if (manager && line) manager->OpenSkinPurchaseConfirmation(*line, skinTier_);
}

void UIPlayerSkinSetContainer::SetSkinSetContainer(std::shared_ptr<SOSkin> currSkin, UIPlayerSkinManager& manager) {
  connectedSkin_ = std::move(currSkin);
  skinManager = &manager;
  // Without a skin the texts and pictures stay as they were; ShowLocks makes the same test for
  // itself.
  if (!connectedSkin_) return;
  const SOSkin& skin = *connectedSkin_;
  const std::string firstPicture = FirstSprite(skin.Set(0));
  SetText(skinSetNameText, skin.skinLineName);
  SetSprite(skinOrbImage, firstPicture);
  const PlayerSkinManager* owned = PlayerSkinManager::instance.Get();
  for (int tier = 0; tier < static_cast<int>(skinTierContainers.size()); ++tier)
    if (UIPlayerSkinTierContainer* tile = skinTierContainers[static_cast<size_t>(tier)].Get())
      tile->SetTierContainer(connectedSkin_, manager, tier);
  ShowLocks();
  SetText(skinOrbAmountText, std::to_string(owned ? owned->GetOrbsOwned(skin.skinID) : 0));
  SetSprite(lockedSkinImage, firstPicture);
  SetText(skinLineLockedText, skin.skinLineName);
  SetText(gemUnlockCost, UIPlayerSkinManager::GemPriceText(UIPlayerSkinManager::GetSkinUnlockCost(0)));
  SetText(howToUnlockText, skin.goalUnlock);
  // The two containers take opposite values, so exactly one way to unlock is offered: the gem
  // price or the goal text.
  SetShown(gemUnlockContainer, skin.isUnlockedByGems);
  SetShown(goalUnlockContainer, !skin.isUnlockedByGems);
}

// Without a collection every tile and the line itself show as locked.
void UIPlayerSkinSetContainer::ShowLocks() {
  if (!connectedSkin_) return;
  const PlayerSkinManager* owned = PlayerSkinManager::instance.Get();
  const std::string& id = connectedSkin_->skinID;
  for (int tier = 0; tier < static_cast<int>(skinTierContainers.size()); ++tier)
    if (UIPlayerSkinTierContainer* tile = skinTierContainers[static_cast<size_t>(tier)].Get())
      tile->SetLockedOverlay(!(owned && owned->IsSkinUnlocked(id, tier)));
  // Tier 0 alone decides the line's cover: with only tier 1 owned, that tile is unlocked but the
  // cover stays over the line.
  SetShown(lockedOverlay, !(owned && owned->IsSkinUnlocked(id, 0)));
}

// Changes just the given tile and the line's cover, so the other tiles keep their locks. A tier
// outside the array touches no tile.
void UIPlayerSkinSetContainer::SetTierUnlocked(int tierNum) {
  if (tierNum >= 0 && static_cast<size_t>(tierNum) < skinTierContainers.size())
    if (auto* tile = skinTierContainers[static_cast<size_t>(tierNum)].Get()) tile->SetLockedOverlay(false);
  SetShown(lockedOverlay, false);
}

void UIPlayerSkinSetContainer::OnFrame() {
  buy_button::ShowAffordable(gemUnlockBtn.Get(), CanAffordGems(UIPlayerSkinManager::GetSkinUnlockCost(0)));
}

void UIPlayerSkinSetContainer::UnlockBaseSkin() {
  if (!CanAffordGems(UIPlayerSkinManager::GetSkinUnlockCost(0))) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientGems));
    return;
  }
  // Tier 0 is sold through the same window as the tiles' variants, at 200 gems.
  if (auto* manager = skinManager.Get()) manager->OpenSkinPurchaseConfirmation(*this, 0);
}
