/*
 * Fills the skins screen from the skin database and the player's collection, and carries a tile's
 * press through to an equip or a purchase. InitializeSkins builds one line per skin and finds the
 * equipped tile; later equips only move the mark from the old tile to the new one. Each window
 * keeps the tile or line it was opened for: the variant window hands its tile back to
 * EquipSkinTier, while the purchase window buys through the collection and then unlocks the line's
 * tile. The equipped panel is drawn from equippedLine_ and equippedTier_, so these must be set
 * before SetEquippedSkinUI runs.
 */
#include "skins/UIPlayerSkinManager.h"

#include "core/RewardDisplayInfo.h"
#include "core/UiRefs.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "skins/PlayerSkinManager.h"
#include "skins/SkinInfo.h"

namespace {

using ui_refs::SetSprite;
using ui_refs::SetText;

// Gives an empty name for a null set or one without sprites, so callers need no test of their own.
std::string FirstSprite(const SkinSet* set) {
  return set && !set->skinSprites.empty() ? set->skinSprites[0] : std::string();
}

}  // namespace

// Tier 1 gives 400, while -1 and 3 both give 0. The sign is tested before the cast, since a
// negative tier would become a huge index.
int32_t UIPlayerSkinManager::GetSkinUnlockCost(int skinTier) {
  if (skinTier < 0 || static_cast<size_t>(skinTier) >= skinGemCosts.size()) return 0;
  return skinGemCosts[static_cast<size_t>(skinTier)];
}

std::string UIPlayerSkinManager::GemPriceText(int32_t gems) { return engine::Format("<sprite name=\"gem\"> {0}", gems); }

void UIPlayerSkinManager::RefreshLocks() {
  for (const auto& [id, ref] : allSkinSetContainers)
    if (UIPlayerSkinSetContainer* line = ref.Get()) line->ShowLocks();
  SetEquippedSkinUI();
}

void UIPlayerSkinManager::InitializeSkins() {
  // The objects are destroyed while the map still leads to them; clearing it first would leave the
  // old lines on screen beside the new ones.
  for (const auto& [id, line] : allSkinSetContainers)
    if (auto* l = line.Get()) GetEngine().Destroy(l->gameObject());
  allSkinSetContainers.clear();
  equippedSkinTierContainer.Reset();

  const PlayerSkinManager* owned = PlayerSkinManager::instance.Get();
  // Without a collection the panel falls back to tier 0 of the first skin, but equippedSet stays
  // null, so no tile gets the equipped mark.
  const SkinInfo equipped = owned ? owned->equippedSkinInfo() : SkinInfo(SOSkinDatabase::kFirstSkinID, 0);
  const SkinSet* equippedSet = owned ? owned->equippedSkin() : nullptr;
  equippedLine_ = skinDatabase ? skinDatabase->GetSkinByID(equipped.skinID) : nullptr;
  equippedTier_ = equipped.tierNum;
  // The panel is still drawn here: a missing template costs only the lines, a missing database
  // also the equipped name and picture.
  if (!skinDatabase || !skinSetContainerPrefab) {
    SetEquippedSkinUI();
    return;
  }
  bool found = false;
  for (const auto& skin : skinDatabase->allSkins) {
    if (!skin) continue;
    engine::GameObject& root = GetEngine().Instantiate(skinSetContainerPrefab, skinSetTransform.Get());
    root.SetName(skin->skinID);  // so scripts and autoplay can name the line
    auto* line = root.GetComponent<UIPlayerSkinSetContainer>();
    if (!line) continue;
    line->SetSkinSetContainer(skin, *this);
    // The equipped tile is the one showing the very variant the collection equips.
    for (int tier = 0; !found && equippedSet && tier < SOSkin::kTierCount; ++tier) {
      // Compares addresses, not names or IDs, so two variants with equal contents are still told
      // apart. Once one matches, found ends the search for the later lines too.
      if (skin->Set(tier) != equippedSet) continue;
      if (auto* tile = line->skinTierContainers[static_cast<size_t>(tier)].Get()) {
        equippedSkinTierContainer = tile;
        tile->SetEquippedOverlay(true);
      }
      found = true;
    }
    allSkinSetContainers.insert_or_assign(skin->skinID, engine::Ref<UIPlayerSkinSetContainer>(line));
  }
  SetEquippedSkinUI();
}

void UIPlayerSkinManager::SetEquippedSkinUI() {
  const PlayerSkinManager* owned = PlayerSkinManager::instance.Get();
  const float multiplier = owned ? owned->GetOwnedSkinRubyMultiplier() : 1.0f;
  SetText(rubyMultiplier, "<sprite name=\"ruby\"> " + engine::FormatFloat(multiplier) + "x");
  const SkinSet* set = equippedLine_ ? equippedLine_->Set(equippedTier_) : nullptr;
  SetSprite(equippedSkinImage, FirstSprite(set));
  SetText(equippedSkinName, set ? set->skinName : std::string());
}

void UIPlayerSkinManager::EquipSkinTier(UIPlayerSkinTierContainer& tile) {
  // The old mark goes first: when the equipped tile is equipped again, the reverse order would
  // leave it unmarked.
  if (auto* previous = equippedSkinTierContainer.Get()) previous->SetEquippedOverlay(false);
  equippedSkinTierContainer = &tile;
  equippedLine_ = tile.skin();
  equippedTier_ = tile.skinTier();
  tile.SetEquippedOverlay(true);
  // The collection is not written here; the choice leaves this screen through the event. A tile
  // without a skin fires nothing and leaves the panel empty.
  if (tile.skin()) FireEvent(onSkinSetEquip, engine::Box(std::make_shared<SkinInfo>(tile.skin()->skinID, tile.skinTier())));
  SetEquippedSkinUI();
}

void UIPlayerSkinManager::OpenSkinInfoScreen(UIPlayerSkinTierContainer& selectedSkinTierContainer) {
  if (auto* screen = skinInfoScreen.Get()) screen->SetSkinInfo(selectedSkinTierContainer);
}

void UIPlayerSkinManager::OpenSkinPurchaseConfirmation(UIPlayerSkinSetContainer& skinSetContainer, int skinTier) {
  if (auto* screen = confirmationScreen.Get()) screen->SetScreen(skinSetContainer, skinTier, GetSkinUnlockCost(skinTier));
}

void UIPlayerSkinInfoScreen::SetSkinInfo(UIPlayerSkinTierContainer& selectedSkinSet) {
  selectedSkinTierContainer = &selectedSkinSet;
  const SkinSet* set = selectedSkinSet.connectedSkinSet();
  SetSprite(factoryImage, set ? set->factorySkin : std::string());
  SetSprite(skinImage, FirstSprite(set));
  SetText(skinLineName, selectedSkinSet.skin() ? selectedSkinSet.skin()->skinLineName : std::string());
  SetText(skinVariantName, set ? set->skinName : std::string());
  SetText(ownedSoftCurrencyBuffText, engine::Format("<sprite name=ruby>+{0}", 0.25f));
  OpenWindow();
}

void UIPlayerSkinInfoScreen::EquipSkin() {
  auto* manager = uiSkinManager.Get();
  auto* tile = selectedSkinTierContainer.Get();
  if (manager && tile) manager->EquipSkinTier(*tile);
  CloseWindow();
}

void UIPlayerSkinPurchaseConfirmationScreen::SetScreen(UIPlayerSkinSetContainer& skinSetContainer, int tier,
                                                       int32_t cost) {
  selectedSkinSetContainer = &skinSetContainer;
  skinTier = tier;
  gemCost = cost;
  const SkinSet* set = skinSetContainer.connectedSkin() ? skinSetContainer.connectedSkin()->Set(tier) : nullptr;
  SetSprite(skinImage, FirstSprite(set));
  SetText(skinNameText, set ? set->skinName : std::string());
  SetText(gemCostText, UIPlayerSkinManager::GemPriceText(gemCost));
  // Armed anew at each opening, so one opening allows one purchase attempt.
  pending_ = true;
  OpenWindow();
}

void UIPlayerSkinPurchaseConfirmationScreen::ConfirmPurchase() {
  if (!pending_) return;  // already confirmed: the window is on its way out
  // Cleared before the attempt, so a failed purchase uses it up as well and the window closes
  // either way.
  pending_ = false;
  UIPlayerSkinSetContainer* line = selectedSkinSetContainer.Get();
  const std::shared_ptr<SOSkin> skin = line ? line->connectedSkin() : nullptr;
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  PlayerSkinManager* owned = PlayerSkinManager::instance.Get();
  // A non-null skin can only have come from a live line, which is why line is used below without
  // its own test. BuySkin stands last, so it runs only with skin, wallet and collection present,
  // and any result but Done unlocks and announces nothing.
  if (skin && wallet && owned &&
      owned->BuySkin(SkinInfo(skin->skinID, skinTier), gemCost, *wallet) == PlayerSkinManager::Purchase::Done) {
    line->SetTierUnlocked(skinTier);
    const SkinSet* set = skin->Set(skinTier);
    FireEvent(onPlayerReward, engine::Box(RewardDisplayInfo{FirstSprite(set), "SKIN UNLOCKED<br>" + set->skinName}));
  }
  CloseWindow();
}
