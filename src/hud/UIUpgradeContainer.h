#pragma once
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/SOUpgradeTier.h"
#include "progression/SOUpgrades.h"
#include "progression/UpgradeGameplayData.h"

// The payload of the info button: the upgrades to show one after another.
class UpgradeList : public engine::Boxable {
 public:
  std::vector<std::shared_ptr<SOUpgrades>> upgrades;
};

// Base of every upgrade row (the run's and the workshop's): name, value, next price, buy button.
class UIUpgradeContainer : public engine::Component {
 public:
  std::shared_ptr<SOUpgrades> connectedUpgrade;
  std::shared_ptr<UpgradeGameplayData> connectedGameplayData;  // set by the subclass before InitContainer
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::ui::Text> costText;
  engine::Ref<engine::ui::Button> upgradeBtn;
  std::shared_ptr<GameEvent> onUpgradeInfoShow;

  virtual void InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade);
  virtual void UpgradeClicked() = 0;
  virtual void SetValueText();

  void SetConnectedGameplayData(std::shared_ptr<UpgradeGameplayData> data) { connectedGameplayData = std::move(data); }
  // Fires onUpgradeInfoShow with a new list holding only this row's upgrade.
  void InfoButtonClicked();
};

// Base of a tier panel: fills its child rows from a tier and hides the rows it has no upgrade for.
class UIUpgradeTierContainer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lockedOverlay;
  std::vector<engine::Ref<UIUpgradeContainer>> allUpgradeContainers;

  std::shared_ptr<SOUpgradeTier> connectedTierData() const { return connectedTierData_; }
  void connectedTierData(std::shared_ptr<SOUpgradeTier> tier) { connectedTierData_ = std::move(tier); }
  int32_t tierIndex() const { return tierIndex_; }
  void tierIndex(int32_t index) { tierIndex_ = index; }

  virtual void SetContainer(std::shared_ptr<SOUpgradeTier> tierData, int indexInList);

 private:
  std::shared_ptr<SOUpgradeTier> connectedTierData_;
  int32_t tierIndex_ = 0;
};

// Shows a list of upgrades' names and descriptions, one per close, and closes after the last.
class UIUpgradeInfoPopup : public UIWindow {
 public:
  engine::Ref<engine::ui::Text> upgradeName;
  engine::Ref<engine::ui::Text> upgradeDesc;
  std::vector<std::shared_ptr<SOUpgrades>> upgradesToShow;
  int32_t currIndex = 0;

  // Accepts only a non-empty UpgradeList.
  void SetUpgradesToShow(const engine::Box& data);
  void SetUpgradesToShow(std::vector<std::shared_ptr<SOUpgrades>> upgrades);
  void SetInfo(const SOUpgrades& upgrade);
  void CloseWindow() override;
};
