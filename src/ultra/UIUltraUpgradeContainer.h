#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ultra/UltraUpgradeData.h"

// One stat of an unlocked weapon on the ultra screen: its name, its value at the current level and
// the buy button with the core price of the next level.
class UIUltraWeaponStatContainer : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> upgradeBtn;
  engine::Ref<engine::ui::Text> upgradeNameText;
  engine::Ref<engine::ui::Text> upgradeValueText;
  engine::Ref<engine::ui::Text> upgradeCostText;
  std::shared_ptr<UltraUpgradeData> ultraWeaponData;  // the profile's live record
  int upgradeIndex = 0;                               // 0, 1 or 2
  int32_t coreCost = 0;                               // price of the next level as last shown; -1: no stat
  std::shared_ptr<GameEvent> onMessageShow;           // string: why a press buys nothing

  void SetStatContainer(std::shared_ptr<UltraUpgradeData> data, int index);
  void SetUpgradeText();
  void SetCanAfford(bool canAfford);
  // The buy button: one level for its core price, the charge and the level in one save batch. Too
  // few cores: the message, and nothing else.
  void PurchaseUpgradeClicked();
};

// One unlocked weapon on the ultra screen: name, description, icon and its three stat rows.
class UIUltraUpgradeContainer : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> ultraWeaponNameText;
  engine::Ref<engine::ui::Text> ultraWeaponDescText;
  engine::Ref<engine::ui::Image> ultraWeaponIconImage;
  std::vector<engine::Ref<UIUltraWeaponStatContainer>> weaponStatContainers;  // three, from the template
  std::shared_ptr<UltraUpgradeData> connectedUltraWeaponUpgrade;

  void SetContainer(std::shared_ptr<UltraUpgradeData> ultraUpgrade);
  // Each stat's buy button is dimmed while the wallet falls short of its price.
  void CheckAfford();
};

// The cores of the live profile's wallet, or -1 without a profile.
int32_t ProfileCores();
