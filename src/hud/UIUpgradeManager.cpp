/*
 * Builds the in-run upgrade rows from the database, sells their levels and gives free ones. The
 * manager instantiates a row per upgrade and keeps it in its category's list, from which
 * OnStageIncreased later draws. A bought and a free level both end in GainLevel, which updates the
 * record obtained from the run stats, announces the level and refreshes the row's texts. Coins are
 * not changed here; a purchase fires an event with the negative price.
 */
#include "hud/UIUpgradeManager.h"

#include <string>

#include "battle/CharacterInventory.h"
#include "battle/CharacterStats.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

void UIGameplayUpgradeContainer::InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade) {
  // The record is set before the base call, which writes the value and price texts from it and
  // leaves them alone without one.
  if (const CharacterStats* stats = CharacterStats::instance.Get(); stats && towerUpgrade)
    SetConnectedGameplayData(stats->GetUpgradeData(towerUpgrade->upgradeID));
  manager = gameObject().GetComponentInParent<UIUpgradeManager>(true);
  UIUpgradeContainer::InitContainer(std::move(towerUpgrade));
}

void UIGameplayUpgradeContainer::UpgradeClicked() {
  const CharacterInventory* wallet = CharacterInventory::instance.Get();
  if (!connectedGameplayData || !wallet || !wallet->CanAfford(connectedGameplayData->currCost)) return;
  // Sent before GainLevel, whose SetStats may change currCost: the price taken must be the one
  // just tested.
  FireEvent(onPlayerCoinRemove, engine::Box(int32_t{-connectedGameplayData->currCost}));
  GainLevel();
}

void UIGameplayUpgradeContainer::FreeUpgrade() {
  if (connectedGameplayData) GainLevel();
}

// Needs a record; both callers test for it first.
void UIGameplayUpgradeContainer::GainLevel() {
  ++connectedGameplayData->level;  // no cap: the asset's maximum level is not consulted
  // Comes before the event, so that listeners such as UITowerStats::SetTowerStats read stats that
  // match the new level.
  connectedGameplayData->SetStats();
  FireEvent(onUpgradeLevel);
  SetValueText();
}

void UIGameplayUpgradeContainer::OnFrame() {
  auto* button = upgradeBtn.Get();
  if (!button) return;
  const CharacterInventory* wallet = CharacterInventory::instance.Get();
  button->interactable = connectedGameplayData && wallet && wallet->CanAfford(connectedGameplayData->currCost);
}

void UIUpgradeManager::InitUpgrades() {
  if (!upgradeDatabase) return;
  InitUpgradeByType(upgradeDatabase->allOffenseUpgradeTiers, towerOffenseScrollContent.Get(), offenseUpgradeContainers);
  InitUpgradeByType(upgradeDatabase->allDefenseUpgradeTiers, towerDefenseScrollContent.Get(), defenseUpgradeContainers);
  InitUpgradeByType(upgradeDatabase->allUtilityUpgradeTiers, utilityScrollContent.Get(), utilityUpgradeContainers);
}

void UIUpgradeManager::InitUpgradeByType(const std::vector<std::shared_ptr<SOUpgradeTier>>& tiers,
                                         engine::GameObject* parent,
                                         std::vector<engine::Ref<UIGameplayUpgradeContainer>>& rows) {
  if (!gameplayUpgradeContainer) return;
  for (size_t i = 0; i < tiers.size(); ++i) {
    SOUpgradeTier* tier = tiers[i].get();
    if (!tier || !tier->forSale) continue;
    // Loaded first, because the next line reads isUnlocked.
    tier->LoadTier();
    // The index counts the whole list, skipped tiers included: if tier 0 is not for sale, tier 1
    // still has to be unlocked.
    if (i != 0 && !tier->isUnlocked) continue;
    for (const auto& upgrade : tier->allUpgrades) {
      engine::GameObject& root = GetEngine().Instantiate(gameplayUpgradeContainer, parent);
      auto* row = root.GetComponent<UIGameplayUpgradeContainer>();
      if (!row) continue;
      row->InitContainer(upgrade);
      if (upgrade) root.SetName(upgrade->upgradeID);  // so scripts and autoplay can name the row
      rows.emplace_back(row);
    }
  }
}

void UIUpgradeManager::OnStageIncreased() {
  const CharacterStats* stats = CharacterStats::instance.Get();
  if (!stats || !stats->upgradeDatabase || !stats->upgradeDatabase->IsTierUnlocked(kMerchantsFavorTier)) return;
  // A resumed run's saved levels already hold what its stage's announcement gave.
  if (const GameplayManager* controller = GameplayManager::instance.Get();
      controller && controller->isAnnouncingSavedStage())
    return;
  // Rolling even for a category that cannot win keeps the number of rolls per stage fixed.
  engine::Random& random = GetEngine().random();
  // All three rolls come first, then one index draw per winning category, in category order.
  const int rolls[3] = {random.Range(0, 100), random.Range(0, 100), random.Range(0, 100)};
  struct Category {
    const CharacterStats::Record& chance;
    std::vector<engine::Ref<UIGameplayUpgradeContainer>>& rows;
    const char* prefix;
    const char* suffix;
  };
  Category categories[3] = {
      {stats->freeOffenseUpgrade, offenseUpgradeContainers, "<sprite name=\"offense\" color=#FF0000> ", " UPGRADED<br>"},
      {stats->freeDefenseUpgrade, defenseUpgradeContainers, "<sprite name=\"defense\" color=#0000FF> ", " UPGRADED<br>"},
      {stats->freeUtilityUpgrade, utilityUpgradeContainers, "<sprite name=\"utility\" color=#FFFF00> ", " UPGRADED"},
  };
  std::string message;
  for (int c = 0; c < 3; ++c) {
    Category& category = categories[c];
    // The index draw below needs at least one row to pick from.
    if (!category.chance || category.rows.empty()) continue;
    // Rolls run from 0 to 99: a chance of 25 wins on a roll of 25 and loses on 26. The negated
    // test makes a NaN stat lose too.
    if (!(category.chance->finalStat >= static_cast<float>(rolls[c]))) continue;
    const int index = random.Range(0, static_cast<int>(category.rows.size()));
    UIGameplayUpgradeContainer* row = category.rows[static_cast<size_t>(index)].Get();
    if (!row) continue;
    row->FreeUpgrade();
    message += category.prefix + (row->connectedUpgrade ? row->connectedUpgrade->upgradeName : std::string()) +
               category.suffix;
  }
  // One message covers up to three winners; when no category wins, nothing is shown.
  if (!message.empty()) FireEvent(onGameplayMessageShown, engine::Box("MERCHANT'S FAVOR<br>" + message));
}
