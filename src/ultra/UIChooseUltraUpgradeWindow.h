#pragma once
#include <memory>
#include <vector>

#include "battle/ObjectTemplate.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ultra/SOUltraWeaponData.h"

class UIChooseUltraUpgradeWindow;
class UIUltraUpgradeManager;

// One offered weapon in the unlock window; its button selects it.
class UIChooseUltraContainer : public engine::Component {
 public:
  engine::Ref<UIChooseUltraUpgradeWindow> chosenUltraWindowManager;
  engine::Ref<engine::ui::Image> ultraIconImage;
  engine::Ref<engine::ui::Text> ultraNameText;
  engine::Ref<engine::ui::Text> ultraDescText;
  engine::Ref<engine::GameObject> selectedOverlay;

  const std::shared_ptr<SOUltraWeaponData>& connectedUltraWeaponData() const { return connectedUltraWeaponData_; }

  void SetContainer(std::shared_ptr<SOUltraWeaponData> ultraData, UIChooseUltraUpgradeWindow& manager);
  void SelectUltraContainer();
  void IsShowingSelectedOverlay(bool isShowing);

 private:
  std::shared_ptr<SOUltraWeaponData> connectedUltraWeaponData_;
};

// The unlock window: the offer of locked weapons, one of them selected, and the confirm button.
class UIChooseUltraUpgradeWindow : public UIWindow {
 public:
  engine::Ref<UIUltraUpgradeManager> uiUltraUpgradeManager;
  ObjectTemplate chooseUltraContainerPrefab;  // a UIChooseUltraContainer on its root
  engine::Ref<engine::GameObject> chooseUltraContainersTransform;
  std::vector<engine::Ref<UIChooseUltraContainer>> chooseUltraContainers;
  engine::Ref<UIChooseUltraContainer> chosenUltraContainer;

  // Replaces the shown offer, selects the first weapon and opens. An empty offer opens nothing.
  void SetWindow(const std::vector<std::shared_ptr<SOUltraWeaponData>>& allWeaponData);
  // One weapon is selected at a time.
  void UltraUpgradeChosen(UIChooseUltraContainer& ultraContainerClicked);
  // Unlocks the selected weapon and closes. Only the first confirm of an opening counts: a second
  // press, or a new pick, while the window closes does nothing.
  void ConfirmUpgradeChosen();
  // The close button: leaves without an unlock.
  void CloseWithoutChoice();
  // Open and not yet confirmed or left.
  bool IsAwaitingChoice() const { return awaitingChoice_; }

 private:
  bool awaitingChoice_ = false;
};
