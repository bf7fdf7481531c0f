/*
 * Keeps the list of unlocked weapons and runs the unlock from button to new row. A press checks
 * the cores and opens the window with an offer; the window returns the pick to UltraWeaponChosen,
 * the profile buys it, and the unlock event brings the record to CreateUltraWeaponContainer. That
 * method also serves the full build in InitContainers, so rows and numUltraWeaponUnlocked grow in
 * one place. The count picks the next price, so it must match the rows.
 */
#include "ultra/UIUltraUpgradeManager.h"

#include <algorithm>
#include <string>

#include "core/BuyButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/UIChooseUltraUpgradeWindow.h"
#include "ultra/UIUltraUpgradeContainer.h"
#include "ultra/UltraUnlockPrices.h"

namespace {

// Weapons of the profile's database that are not unlocked yet, counted without drawing an offer.
size_t LockedWeapons(const PlayerUpgradesManager& upgrades) {
  if (!upgrades.ultraWeaponDatabase) return 0;
  const auto& all = upgrades.ultraWeaponDatabase->allUltraWeapons;
  return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const auto& weapon) {
    // Null entries of the database do not count as locked.
    return weapon && !upgrades.unlockedUltraData.contains(weapon->ultraID);
  }));
}

}  // namespace

void UIUltraUpgradeManager::InitContainers() {
  // A second build replaces the rows, so the count starts again from the true number.
  for (const auto& row : allUltraUpgradeContainers)
    if (auto* r = row.Get()) GetEngine().Destroy(r->gameObject());
  allUltraUpgradeContainers.clear();
  numUltraWeaponUnlocked = 0;
  // Shows the price and the hint for zero weapons first; each row made below brings them up to
  // date, and with no rows this state stays.
  SetUnlockButton();
  if (const PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile())
    for (const auto& [id, record] : upgrades->unlockedUltraData) CreateUltraWeaponContainer(engine::Box(record));
  CheckAllAfford();
}

void UIUltraUpgradeManager::CreateUltraWeaponContainer(const engine::Box& data) {
  std::shared_ptr<UltraUpgradeData> record = data.Shared<UltraUpgradeData>();
  if (!record || !upgradeContainerPrefab) return;
  // An event may bring a weapon that the full build has already listed; a second row would also
  // push the count, and with it the price, one step too far.
  for (const auto& ref : allUltraUpgradeContainers)
    if (const auto* row = ref.Get(); row && row->connectedUltraWeaponUpgrade &&
                                     row->connectedUltraWeaponUpgrade->upgradeID == record->upgradeID)
      return;
  engine::GameObject& root = GetEngine().Instantiate(upgradeContainerPrefab, upgradeContainerTransform.Get());
  auto* row = root.GetComponent<UIUltraUpgradeContainer>();
  if (!row) return;
  root.SetName(record->upgradeID);  // so scripts and autoplay can name the row
  row->SetContainer(record);
  row->CheckAfford();
  allUltraUpgradeContainers.emplace_back(row);
  // Counted only once the row exists: with two rows before, the count is now 3 and the button
  // shows the price for index 3.
  ++numUltraWeaponUnlocked;
  SetUnlockButton();
}

void UIUltraUpgradeManager::UnlockNewUltraWeapon() {
  // No price means the table is used up, and the press then ends without a message.
  const std::optional<int32_t> price = UltraUnlockPrice(numUltraWeaponUnlocked);
  PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile();
  if (!price || !upgrades) return;
  if (ProfileCores() < *price) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientCores));
    return;
  }
  // Nothing is charged here; the cores are spent only after a pick is confirmed.
  const auto offer = upgrades->GetThreeLockedUltraWeapons();
  if (offer.empty()) return;
  if (auto* window = uiChooseUpgradeWindow.Get()) window->SetWindow(offer);
  CheckAllAfford();
}

void UIUltraUpgradeManager::UltraWeaponChosen(const std::shared_ptr<SOUltraWeaponData>& chosenUltraWeapon) {
  if (PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile())
    upgrades->PurchaseUltraWeaponUnlock(chosenUltraWeapon);
}

void UIUltraUpgradeManager::CheckAllAfford() {
  SetUnlockButton();
  for (const auto& ref : allUltraUpgradeContainers)
    if (auto* row = ref.Get()) row->CheckAfford();
}

void UIUltraUpgradeManager::OnEnable() {
  const PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile();
  // An unlock missed while hidden shows up as a difference in size, such as 3 records against 2
  // rows, and leads to a full rebuild. With equal sizes only prices and button states are
  // refreshed.
  if (upgrades && upgrades->unlockedUltraData.size() != allUltraUpgradeContainers.size()) {
    InitContainers();
    return;
  }
  SetUnlockButton();
  CheckAllAfford();
}

void UIUltraUpgradeManager::OnCoresChanged(const engine::Box& /*data*/) { CheckAllAfford(); }

void UIUltraUpgradeManager::SetUnlockButton() {
  const std::optional<int32_t> price = UltraUnlockPrice(numUltraWeaponUnlocked);
  const PlayerUpgradesManager* upgrades = PlayerUpgradesManager::OfProfile();
  // Without a profile the locked weapons cannot be counted, so the button keeps its normal label
  // instead of claiming that all are unlocked.
  const bool anyLocked = !upgrades || LockedWeapons(*upgrades) > 0;
  if (auto* t = unlockCostText.Get()) t->text = price && anyLocked ? engine::Format("<sprite name=core>{0}", *price) : "";
  if (auto* t = unlockLabelText.Get()) t->text = anyLocked ? "UNLOCK WEAPON" : "ALL UNLOCKED";
  if (auto* button = unlockBtn.Get()) button->interactable = price.has_value() && anyLocked;
  // With no price left there is nothing to fall short of, so the button counts as affordable and
  // is only disabled.
  buy_button::ShowAffordable(unlockBtn.Get(), !price || ProfileCores() >= *price);
  if (auto* hint = emptyListHint.Get()) hint->SetActive(numUltraWeaponUnlocked == 0);
}
