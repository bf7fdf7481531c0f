#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hud/UIUpgradeContainer.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/UpgradeEnums.h"

// The column of a tier panel is the upgrade model's UpgradeType.

class UIMainUpgradeManager;

// A workshop row: the permanent value and the ruby price of the next permanent level.
class UIMainUpgradeContainer : public UIUpgradeContainer {
 public:
  engine::Ref<UIMainUpgradeManager> manager;
  std::shared_ptr<GameEvent> onFactoryUpgrade;  // no payload, after each level bought
  std::shared_ptr<GameEvent> onMessageShow;     // string: why a press buys nothing

  void InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade) override;
  // Charges the price computed now (a discount since the row was drawn charges less than it shows);
  // the charge and the level are one save batch. Too few rubies: the message, and nothing else.
  void UpgradeClicked() override;
  void SetValueText() override;
  void SetManager(UIMainUpgradeManager* m) { manager = m; }
  // The buy button dims while the rubies fall short of the next level.
  void OnFrame() override;

 private:
  int32_t NextPrice() const;
};

// A workshop tier panel: open with up to four rows, or locked with the tier's name, price and unlock
// button.
class UIMainUpgradeTierContainer : public UIUpgradeTierContainer {
 public:
  engine::Ref<UIMainUpgradeManager> manager;
  std::vector<engine::Ref<engine::GameObject>> contentContainer;  // one holder per row
  UpgradeType upgradeType = UpgradeType::Offense;
  engine::Ref<engine::ui::Text> rubyUnlockCostText;
  engine::Ref<engine::ui::Text> unlockTierTitleText;
  engine::Ref<engine::ui::Button> unlockBtn;  // dims while the rubies fall short of the tier's price
  std::shared_ptr<GameEvent> onMessageShow;   // string: why a press unlocks nothing

  void SetContainer(std::shared_ptr<SOUpgradeTier> tierData, int indexInList) override;
  void CheckUnlocked();
  void SetUnlocked();
  void SetLocked();
  // The unlock button: charge and flag in one save batch, then the next panel of the column shows
  // and the info popup lists the opened upgrades. Too few rubies: the message, and nothing else.
  void UnlockUpgradeTier();
  void OnFrame() override;
  void SetUpgradeType(UpgradeType type) { upgradeType = type; }
  void SetManager(UIMainUpgradeManager* m) { manager = m; }
};

// The workshop: three columns of tier panels bought with rubies, and the one-time gift of 50 rubies
// after the first finished run.
class UIMainUpgradeManager : public engine::Component {
 public:
  static constexpr const char* kHasClaimedFreeRubiesKey = "has-claimed-free-rubies";
  static constexpr int32_t kFreeRubies = 50;

  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  engine::Ref<engine::GameObject> firstTimeWorkshopPopup;
  engine::Ref<UIUpgradeInfoPopup> upgradeInfoPopup;
  ObjectTemplate tierContainerPrefab;  // a UIMainUpgradeTierContainer on its root
  std::vector<engine::Ref<UIMainUpgradeTierContainer>> offenseTierContainers;
  std::vector<engine::Ref<UIMainUpgradeTierContainer>> defenseTierContainers;
  std::vector<engine::Ref<UIMainUpgradeTierContainer>> utilityTierContainers;
  engine::Ref<engine::GameObject> offenseUpgradeContent;
  engine::Ref<engine::GameObject> defenseUpgradeContent;
  engine::Ref<engine::GameObject> miningUpgradeContent;
  std::shared_ptr<GameEvent> onRubyGain;  // nothing fires it

  // Called by the home screen on its first frame.
  void InitUpgrades();
  // Each column shows its tiers down to and including the first locked tier with a price.
  void SetTierContainers(const std::vector<std::shared_ptr<SOUpgradeTier>>& upgradeList,
                         engine::GameObject* contentContainer, UpgradeType upgradeType);
  void SetTierUnlocked(const UIMainUpgradeTierContainer& panel);
  void ShowUpgradeInfo(const engine::Box& data);
  void ClaimFreeRubies();

  std::vector<engine::Ref<UIMainUpgradeTierContainer>>& Column(UpgradeType type);
};
