/*
 * Fills upgrade rows and tier panels, and pages through upgrade descriptions. A panel hands its
 * tier's upgrades to its rows by position; a row takes its title from the upgrade, and its value
 * and price from connectedGameplayData. The info button sends the row's upgrade by event as a
 * list, and the popup shows such a list entry by entry.
 */
#include "hud/UIUpgradeContainer.h"

#include <string>

void UIUpgradeContainer::InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade) {
  connectedUpgrade = std::move(towerUpgrade);
  if (auto* t = titleText.Get()) t->text = connectedUpgrade ? connectedUpgrade->upgradeName : "";
  SetValueText();
}

void UIUpgradeContainer::SetValueText() {
  if (!connectedGameplayData) return;
  if (auto* t = valueText.Get()) t->text = connectedGameplayData->GetStatString();
  if (auto* t = costText.Get())
    t->text = "<sprite=0> " + std::to_string(connectedGameplayData->currCost);
}

void UIUpgradeContainer::InfoButtonClicked() {
  auto list = std::make_shared<UpgradeList>();
  list->upgrades.push_back(connectedUpgrade);
  FireEvent(onUpgradeInfoShow, engine::Box(list));
}

void UIUpgradeTierContainer::SetContainer(std::shared_ptr<SOUpgradeTier> tierData, int indexInList) {
  // Rows switched off inside the panel are left out; the panel itself may sit on a hidden screen.
  allUpgradeContainers.clear();
  for (UIUpgradeContainer* row : gameObject().GetComponentsInChildren<UIUpgradeContainer>(true)) {
    bool active = true;
    // Stops below the panel's own object, so a hidden panel still finds its rows, while a row
    // under a switched-off holder is dropped.
    for (const engine::GameObject* o = &row->gameObject(); o && o != &gameObject(); o = o->Parent())
      active = active && o->ActiveSelf();
    if (active) allUpgradeContainers.emplace_back(row);
  }
  connectedTierData_ = std::move(tierData);
  tierIndex_ = indexInList;
  const auto* upgrades = connectedTierData_ ? &connectedTierData_->allUpgrades : nullptr;
  for (size_t i = 0; i < allUpgradeContainers.size(); ++i) {
    UIUpgradeContainer* row = allUpgradeContainers[i].Get();
    if (!row) continue;
    if (upgrades && i < upgrades->size() && (*upgrades)[i]) {
      row->InitContainer((*upgrades)[i]);
    } else if (auto* holder = row->gameObject().Parent()) {
      // Hides the row's parent, so each row needs a holder of its own; a row directly on the panel
      // would hide the whole panel. With five rows and three upgrades, the last two holders go.
      holder->SetActive(false);
    }
  }
}

void UIUpgradeInfoPopup::SetUpgradesToShow(const engine::Box& data) {
  if (const UpgradeList* list = data.As<UpgradeList>()) SetUpgradesToShow(list->upgrades);
}

void UIUpgradeInfoPopup::SetUpgradesToShow(std::vector<std::shared_ptr<SOUpgrades>> upgrades) {
  if (upgrades.empty() || !upgrades.front()) return;
  upgradesToShow = std::move(upgrades);
  currIndex = 0;
  // Read from the member, as the parameter has been moved from.
  SetInfo(*upgradesToShow.front());
  OpenWindow();
}

void UIUpgradeInfoPopup::SetInfo(const SOUpgrades& upgrade) {
  if (auto* t = upgradeName.Get()) t->text = upgrade.upgradeName;
  if (auto* t = upgradeDesc.Get()) t->text = upgrade.upgradeDesc;
}

// With two upgrades the first close shows the second and the next one closes the window. A null
// entry ends the list early.
void UIUpgradeInfoPopup::CloseWindow() {
  ++currIndex;
  if (currIndex < static_cast<int32_t>(upgradesToShow.size()) && upgradesToShow[static_cast<size_t>(currIndex)]) {
    SetInfo(*upgradesToShow[static_cast<size_t>(currIndex)]);
    return;
  }
  UIWindow::CloseWindow();
}
