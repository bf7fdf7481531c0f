/*
 * Fills the rows of the ultra screen from the profile's live records and sells stat levels from
 * them. A weapon row gives its record to its stat rows, and each of those keeps the last shown
 * price in coreCost, which the affordability check and the purchase both read. SetUpgradeText must
 * therefore run after each level change, and before SetCanAfford.
 */
#include "ultra/UIUltraUpgradeContainer.h"

#include <string>

#include "core/BuyButtonLook.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"

int32_t ProfileCores() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  // Minus one is below even a price of 0, so without a wallet no real price looks affordable.
  return wallet ? wallet->cores : -1;
}

void UIUltraWeaponStatContainer::SetStatContainer(std::shared_ptr<UltraUpgradeData> data, int index) {
  ultraWeaponData = std::move(data);
  upgradeIndex = index;
  SetUpgradeText();
}

void UIUltraWeaponStatContainer::SetUpgradeText() {
  const SOUltraWeaponData* weapon = ultraWeaponData ? ultraWeaponData->connectedUltraWeaponData.get() : nullptr;
  const UltraWeaponUpgrade* stat = weapon ? weapon->Upgrade(upgradeIndex) : nullptr;
  // The level list is tested as well as the stat list, since a record may hold fewer levels than
  // the weapon has stats.
  if (!stat || upgradeIndex < 0 || upgradeIndex >= static_cast<int>(ultraWeaponData->upgradeLevels.size())) {
    // A weapon with fewer stats than rows: an empty row that sells nothing.
    coreCost = -1;
    for (const auto* text : {&upgradeNameText, &upgradeValueText, &upgradeCostText})
      if (auto* t = text->Get()) t->text.clear();
    SetCanAfford(false);
    return;
  }
  const int32_t level = ultraWeaponData->upgradeLevels[static_cast<size_t>(upgradeIndex)];
  coreCost = stat->GetCoreCost(level);
  if (auto* t = upgradeNameText.Get()) t->text = stat->upgradeName;
  if (auto* t = upgradeValueText.Get()) t->text = stat->GetValueString(level);
  if (auto* t = upgradeCostText.Get()) t->text = "<sprite name=core>" + std::to_string(coreCost);
}

void UIUltraWeaponStatContainer::SetCanAfford(bool canAfford) {
  auto* button = upgradeBtn.Get();
  // Depends on the price alone and not on the wallet, so that a press with too few cores can still
  // reach PurchaseUpgradeClicked and bring up the message.
  if (button) button->interactable = coreCost >= 0;
  buy_button::ShowAffordable(button, canAfford);
}

void UIUltraWeaponStatContainer::PurchaseUpgradeClicked() {
  PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile();
  if (!upgrades || !ultraWeaponData || coreCost < 0) return;
  // Compares with the price on display; the row stays as it is when the cores fall short.
  if (ProfileCores() < coreCost) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientCores));
    return;
  }
  // The profile tests the price of the level now once more and charges it with the level.
  if (!upgrades->PurchaseUltraUpgradeLevel(*ultraWeaponData, upgradeIndex)) return;
  SetUpgradeText();
  // The wallet announced the new balance before this row knew its next price.
  SetCanAfford(ProfileCores() >= coreCost);
}

void UIUltraUpgradeContainer::SetContainer(std::shared_ptr<UltraUpgradeData> ultraUpgrade) {
  connectedUltraWeaponUpgrade = std::move(ultraUpgrade);
  const SOUltraWeaponData* weapon =
      connectedUltraWeaponUpgrade ? connectedUltraWeaponUpgrade->connectedUltraWeaponData.get() : nullptr;
  if (auto* t = ultraWeaponNameText.Get()) t->text = weapon ? weapon->weaponName : "";
  if (auto* t = ultraWeaponDescText.Get()) t->text = weapon ? weapon->weaponDesc : "";
  if (auto* image = ultraWeaponIconImage.Get()) image->sprite = weapon ? weapon->weaponIconSprite : "";
  // The position in the list becomes the stat index, so the rows must stand in stat order.
  for (size_t i = 0; i < weaponStatContainers.size(); ++i)
    if (auto* stat = weaponStatContainers[i].Get()) stat->SetStatContainer(connectedUltraWeaponUpgrade, static_cast<int>(i));
}

void UIUltraUpgradeContainer::CheckAfford() {
  const int32_t cores = ProfileCores();
  // The first test matters without a wallet: cores and an empty row's price are then both -1, and
  // -1 >= -1 alone would call that row affordable.
  for (const auto& ref : weaponStatContainers)
    if (auto* stat = ref.Get()) stat->SetCanAfford(stat->coreCost >= 0 && cores >= stat->coreCost);
}
