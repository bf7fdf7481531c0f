#pragma once
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SOUpgrades;
class UpgradeGameplayData;

// A mock upgrade button for filming: each press raises its run upgrades by five levels and costs a
// growing coin price (100, 300, 500, ...).
class UIAdUpgradeBtn : public engine::Component {
 public:
  std::vector<std::shared_ptr<SOUpgrades>> allConnectedUpgrade;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> costText;
  engine::Ref<engine::ui::Button> upgradeBtn;
  std::vector<std::shared_ptr<UpgradeGameplayData>> allGameplayData;  // the run records, on the first frame
  std::shared_ptr<GameEvent> onPlayerCoinRemove;                      // boxed int: minus the price
  int numClicked = 0;
  int currCost = 0;

  void UpgradeClicked();
  void SetCostText();

  static constexpr int kLevelsPerPress = 5;
  static constexpr int kFirstCost = 100;
  static constexpr int kCostStep = 200;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
