#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/SOSkin.h"

class UIPlayerSkinManager;
class UIPlayerSkinSetContainer;

// One variant tile of a line: its picture and name, the equipped mark, and while not owned a locked
// cover with the gem price and a buy button.
class UIPlayerSkinTierContainer : public engine::Component {
 public:
  engine::Ref<UIPlayerSkinManager> skinManager;
  engine::Ref<UIPlayerSkinSetContainer> skinSetContainer;  // the line holding this tile
  engine::Ref<engine::ui::Button> skinTierButton;
  engine::Ref<engine::ui::Image> tierMinionImage;
  engine::Ref<engine::ui::Text> tierNameText;
  engine::Ref<engine::GameObject> equippedOverlay;
  engine::Ref<engine::GameObject> lockedOverlay;
  engine::Ref<engine::ui::Image> lockedVariantIcon;
  engine::Ref<engine::ui::Text> lockedVariantNameText;
  engine::Ref<engine::ui::Text> lockedGemCostText;
  engine::Ref<engine::ui::Button> lockedBuyBtn;  // dims while the gems fall short of the price
  std::shared_ptr<GameEvent> onMessageShow;      // string: why a press buys nothing

  int skinTier() const { return skinTier_; }
  int32_t skinGemCost() const { return skinGemCost_; }
  const std::shared_ptr<SOSkin>& skin() const { return skin_; }
  // The variant's asset record; null before the tile is filled.
  const SkinSet* connectedSkinSet() const { return skin_ ? skin_->Set(skinTier_) : nullptr; }

  void SetTierContainer(std::shared_ptr<SOSkin> skin, UIPlayerSkinManager& manager, int tier);
  void SetEquippedOverlay(bool isEquipped);
  // A locked tile's button takes no clicks; its cover shows exactly while locked.
  void SetLockedOverlay(bool isLocked);
  // The tile's button: the variant window.
  void TierContainerClicked();
  // The locked cover's buy button: the purchase window, when the gems cover the price now; else
  // the message.
  void PurchaseSkinClicked();
  void OnFrame() override;

 private:
  std::shared_ptr<SOSkin> skin_;
  int skinTier_ = 0;
  int32_t skinGemCost_ = 0;
};

// One skin line: its name and orb count, its three tiles, and while its first variant is not owned
// a cover over the whole line that sells that variant for gems or tells how the line is won.
class UIPlayerSkinSetContainer : public engine::Component {
 public:
  engine::Ref<UIPlayerSkinManager> skinManager;
  std::array<engine::Ref<UIPlayerSkinTierContainer>, 3> skinTierContainers;  // set in the template
  engine::Ref<engine::GameObject> lockedOverlay;
  engine::Ref<engine::GameObject> gemUnlockContainer;
  engine::Ref<engine::GameObject> goalUnlockContainer;
  engine::Ref<engine::ui::Text> skinSetNameText;
  engine::Ref<engine::ui::Image> skinOrbImage;
  engine::Ref<engine::ui::Text> skinOrbAmountText;
  engine::Ref<engine::ui::Image> lockedSkinImage;
  engine::Ref<engine::ui::Text> skinLineLockedText;
  engine::Ref<engine::ui::Text> gemUnlockCost;
  engine::Ref<engine::ui::Button> gemUnlockBtn;  // dims while the gems fall short of the price
  engine::Ref<engine::ui::Text> howToUnlockText;
  std::shared_ptr<GameEvent> onMessageShow;      // string: why a press buys nothing

  const std::shared_ptr<SOSkin>& connectedSkin() const { return connectedSkin_; }

  void SetSkinSetContainer(std::shared_ptr<SOSkin> currSkin, UIPlayerSkinManager& manager);
  // Shows the tile of that tier, and the line, unlocked.
  void SetTierUnlocked(int tierNum);
  // The line's cover and each tile's lock as the collection has them now.
  void ShowLocks();
  // The line cover's buy button: the purchase window for tier 0, when the gems cover it now; else
  // the message.
  void UnlockBaseSkin();
  void OnFrame() override;

 private:
  std::shared_ptr<SOSkin> connectedSkin_;
};
