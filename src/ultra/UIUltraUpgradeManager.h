#pragma once
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ultra/SOUltraWeaponData.h"

class UIChooseUltraUpgradeWindow;
class UIUltraUpgradeContainer;

// The ultra weapon screen: one row per unlocked weapon, in unlock order, and the unlock button with
// the core price of the next unlock (entry n of the price table after n unlocks).
class UIUltraUpgradeManager : public engine::Component {
 public:
  engine::Ref<UIChooseUltraUpgradeWindow> uiChooseUpgradeWindow;
  ObjectTemplate upgradeContainerPrefab;  // a UIUltraUpgradeContainer on its root
  engine::Ref<engine::GameObject> upgradeContainerTransform;
  std::vector<engine::Ref<UIUltraUpgradeContainer>> allUltraUpgradeContainers;
  int numUltraWeaponUnlocked = 0;  // counted by the rows made
  engine::Ref<engine::ui::Text> unlockCostText;
  engine::Ref<engine::ui::Text> unlockLabelText;
  engine::Ref<engine::ui::Button> unlockBtn;
  engine::Ref<engine::GameObject> emptyListHint;  // shown while no weapon is unlocked
  std::shared_ptr<GameEvent> onMessageShow;       // string: why a press unlocks nothing

  // Builds the rows from the profile's unlocked weapons; the home screen calls it on its first frame.
  void InitContainers();
  // Response to onUltraWeaponUnlocked: one row for the new UltraUpgradeData; anything else, or a
  // weapon that has its row already, is ignored.
  void CreateUltraWeaponContainer(const engine::Box& data);
  // The unlock button: with the cores for the next unlock, opens the offer of locked weapons.
  // Too few cores: the message; nothing left to offer: nothing happens.
  void UnlockNewUltraWeapon();
  // The confirmed pick: the profile tests the cores again and charges them with the unlock in one
  // save; the unlock's announcement adds the row. Nothing is charged for a weapon already unlocked.
  void UltraWeaponChosen(const std::shared_ptr<SOUltraWeaponData>& chosenUltraWeapon);
  void CheckAllAfford();
  // Response to a change of the cores.
  void OnCoresChanged(const engine::Box& data);

 protected:
  // The screen's listeners hear nothing while it is hidden: catch up with what changed meanwhile.
  void OnEnable() override;

 private:
  // Price text and state of the unlock button: disabled, without a price, once the price table is
  // used up or every weapon is unlocked; dimmed while the cores fall short of the price.
  void SetUnlockButton();
};
