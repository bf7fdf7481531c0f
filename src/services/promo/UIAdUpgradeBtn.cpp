/*
 * Raises real run records from a mock button: the first frame collects them by upgrade ID, and
 * each press lifts them all, fires the negative price and works out the next one.
 */
#include "services/promo/UIAdUpgradeBtn.h"

#include <string>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "progression/SOUpgrades.h"
#include "progression/UpgradeGameplayData.h"

void UIAdUpgradeBtn::OnFirstFrame() {
  if (const CharacterStats* stats = CharacterStats::instance.Get()) {
    for (const auto& upgrade : allConnectedUpgrade)
      if (upgrade)
        if (auto record = stats->GetUpgradeData(upgrade->upgradeID)) allGameplayData.push_back(std::move(record));
  }
  currCost = kFirstCost;
  SetCostText();
}

void UIAdUpgradeBtn::OnFrame() {
  const CharacterInventory* wallet = CharacterInventory::instance.Get();
  if (!wallet) return;
  if (auto* button = upgradeBtn.Get()) button->interactable = wallet->playerCoins >= static_cast<float>(currCost);
}

void UIAdUpgradeBtn::SetCostText() {
  if (auto* t = costText.Get()) t->text = "<sprite=0>" + std::to_string(currCost);
}

void UIAdUpgradeBtn::UpgradeClicked() {
  for (const auto& record : allGameplayData) {
    record->level += kLevelsPerPress;
    record->SetStats();
    // From level 0 the first press gives (5 + 5) / 5, so "LVL 2"; with several records the last
    // one's figure stays.
    if (auto* t = levelText.Get()) t->text = "LVL " + std::to_string((record->level + kLevelsPerPress) / kLevelsPerPress);
  }
  // Fired before currCost moves on, so the price taken is the one shown on the button.
  FireEvent(onPlayerCoinRemove, -currCost);
  ++numClicked;
  currCost = numClicked * kCostStep + kFirstCost;
  SetCostText();
}
