/*
 * Shows an offer of weapons as cards and passes the confirmed one to the upgrade manager.
 * SetWindow builds the cards, a click on a card goes through its container to UltraUpgradeChosen,
 * and confirming or closing ends the choice. The awaitingChoice_ flag guards all three of these
 * responses, so they act only between an opening and its first confirm or close.
 */
#include "ultra/UIChooseUltraUpgradeWindow.h"

#include "engine/core/Engine.h"
#include "ultra/UIUltraUpgradeManager.h"

void UIChooseUltraContainer::SetContainer(std::shared_ptr<SOUltraWeaponData> ultraData,
                                          UIChooseUltraUpgradeWindow& manager) {
  connectedUltraWeaponData_ = std::move(ultraData);
  chosenUltraWindowManager = &manager;
  const SOUltraWeaponData* weapon = connectedUltraWeaponData_.get();
  if (auto* image = ultraIconImage.Get()) image->sprite = weapon ? weapon->weaponIconSprite : "";
  if (auto* t = ultraNameText.Get()) t->text = weapon ? weapon->weaponName : "";
  if (auto* t = ultraDescText.Get()) t->text = weapon ? weapon->weaponDesc : "";
}

void UIChooseUltraContainer::SelectUltraContainer() {
  if (auto* window = chosenUltraWindowManager.Get()) window->UltraUpgradeChosen(*this);
}

void UIChooseUltraContainer::IsShowingSelectedOverlay(bool isShowing) {
  if (auto* overlay = selectedOverlay.Get()) overlay->SetActive(isShowing);
}

void UIChooseUltraUpgradeWindow::SetWindow(const std::vector<std::shared_ptr<SOUltraWeaponData>>& allWeaponData) {
  // Returns before the old cards are touched, so an empty offer leaves the window as it was.
  if (allWeaponData.empty()) return;
  for (auto it = chooseUltraContainers.rbegin(); it != chooseUltraContainers.rend(); ++it)
    if (auto* container = it->Get()) GetEngine().Destroy(container->gameObject());
  chooseUltraContainers.clear();
  // The old selection pointed at a card just destroyed, and no card of the new offer is selected
  // yet.
  chosenUltraContainer = nullptr;
  if (!chooseUltraContainerPrefab) return;
  for (const auto& weapon : allWeaponData) {
    if (!weapon) continue;
    engine::GameObject& root = GetEngine().Instantiate(chooseUltraContainerPrefab, chooseUltraContainersTransform.Get());
    auto* container = root.GetComponent<UIChooseUltraContainer>();
    if (!container) continue;
    root.SetName(weapon->ultraID);  // so scripts and autoplay can name the pick
    container->SetContainer(weapon, *this);
    container->IsShowingSelectedOverlay(false);
    chooseUltraContainers.emplace_back(container);
  }
  if (chooseUltraContainers.empty()) return;
  // Must be set before the first card is selected, because UltraUpgradeChosen ignores a pick while
  // the flag is down.
  awaitingChoice_ = true;
  chooseUltraContainers.front()->SelectUltraContainer();
  OpenWindow();
}

void UIChooseUltraUpgradeWindow::UltraUpgradeChosen(UIChooseUltraContainer& ultraContainerClicked) {
  if (!awaitingChoice_) return;
  // The old overlay goes off before the new one comes on, so a second click on the selected card
  // leaves it marked.
  if (auto* before = chosenUltraContainer.Get()) before->IsShowingSelectedOverlay(false);
  chosenUltraContainer = &ultraContainerClicked;
  ultraContainerClicked.IsShowingSelectedOverlay(true);
}

void UIChooseUltraUpgradeWindow::ConfirmUpgradeChosen() {
  if (!awaitingChoice_) return;
  // Dropped before the purchase and the closing, so that a second press stops at the test above.
  awaitingChoice_ = false;
  const UIChooseUltraContainer* chosen = chosenUltraContainer.Get();
  if (chosen && chosen->connectedUltraWeaponData())
    if (auto* manager = uiUltraUpgradeManager.Get()) manager->UltraWeaponChosen(chosen->connectedUltraWeaponData());
  CloseWindow();
}

void UIChooseUltraUpgradeWindow::CloseWithoutChoice() {
  if (!awaitingChoice_) return;
  awaitingChoice_ = false;
  CloseWindow();
}
