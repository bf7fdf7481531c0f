#pragma once
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "hud/UIUpgradeContainer.h"
#include "progression/SOUpgradeDatabase.h"

class UIUpgradeManager;

// An in-run upgrade row: buys a run level with run coins.
class UIGameplayUpgradeContainer : public UIUpgradeContainer {
 public:
  engine::Ref<UIUpgradeManager> manager;
  std::shared_ptr<GameEvent> onPlayerCoinRemove;  // boxed int32: minus the price
  std::shared_ptr<GameEvent> onUpgradeLevel;      // no payload, every level gained

  // The run stats' record of the upgrade, the panel among the ancestors, then the base.
  void InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade) override;
  // Tests the run coins itself: two presses in one frame must not buy twice on one balance.
  void UpgradeClicked() override;
  void FreeUpgrade();
  std::shared_ptr<SOUpgrades> GetConnectedUpgrade() const { return connectedUpgrade; }

  // The buy button is usable exactly while the run coins cover the price.
  void OnFrame() override;

 private:
  void GainLevel();
};

// The in-run upgrade panel: one row per upgrade of each category's first tier and of its unlocked
// later tiers, built once on its first frame. With "Merchant's Favor" unlocked each stage rolls a
// free level per category.
class UIUpgradeManager : public engine::Component {
 public:
  static constexpr const char* kMerchantsFavorTier = "Merchant's Favor";

  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  ObjectTemplate gameplayUpgradeContainer;  // builds a row: a UIGameplayUpgradeContainer on its root
  engine::Ref<engine::GameObject> towerOffenseScrollContent;
  engine::Ref<engine::GameObject> towerDefenseScrollContent;
  engine::Ref<engine::GameObject> utilityScrollContent;
  std::vector<engine::Ref<UIGameplayUpgradeContainer>> offenseUpgradeContainers;
  std::vector<engine::Ref<UIGameplayUpgradeContainer>> defenseUpgradeContainers;
  std::vector<engine::Ref<UIGameplayUpgradeContainer>> utilityUpgradeContainers;
  std::shared_ptr<GameEvent> onGameplayMessageShown;

  void OnFirstFrame() override { InitUpgrades(); }
  void InitUpgrades();
  void InitUpgradeByType(const std::vector<std::shared_ptr<SOUpgradeTier>>& tiers, engine::GameObject* parent,
                         std::vector<engine::Ref<UIGameplayUpgradeContainer>>& rows);
  // Response to the stage announcement: the Merchant's Favor rolls, none for a resumed run's first
  // announcement.
  void OnStageIncreased();
};
