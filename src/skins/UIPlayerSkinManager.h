#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/ObjectTemplate.h"
#include "core/GameEvent.h"
#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "engine/save/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/SOSkin.h"
#include "skins/UIPlayerSkinSetContainer.h"

class UIPlayerSkinManager;

// The variant window: the tower and minion pictures of an owned variant, its names, the ruby bonus
// one owned variant adds, and its equip button.
class UIPlayerSkinInfoScreen : public UIWindow {
 public:
  engine::Ref<UIPlayerSkinManager> uiSkinManager;
  engine::Ref<engine::ui::Image> factoryImage;
  engine::Ref<engine::ui::Image> skinImage;
  engine::Ref<engine::ui::Text> skinLineName;
  engine::Ref<engine::ui::Text> skinVariantName;
  engine::Ref<engine::ui::Text> ownedSoftCurrencyBuffText;
  engine::Ref<UIPlayerSkinTierContainer> selectedSkinTierContainer;

  void SetSkinInfo(UIPlayerSkinTierContainer& selectedSkinSet);
  // Equips the shown tile, then closes.
  void EquipSkin();
};

// The purchase window: the variant's picture, name and gem price, and the confirm button.
class UIPlayerSkinPurchaseConfirmationScreen : public UIWindow {
 public:
  engine::Ref<UIPlayerSkinManager> uiSkinManager;
  engine::Ref<UIPlayerSkinSetContainer> selectedSkinSetContainer;
  int skinTier = 0;
  int32_t gemCost = 0;
  engine::Ref<engine::ui::Image> skinImage;
  engine::Ref<engine::ui::Text> skinNameText;
  engine::Ref<engine::ui::Text> gemCostText;
  std::shared_ptr<GameEvent> onPlayerReward;  // RewardDisplayInfo, after a purchase

  void SetScreen(UIPlayerSkinSetContainer& skinSetContainer, int tier, int32_t cost);
  // Buys the variant. The gems and the ownership are tested again now, so a second confirm, or one
  // after the gems went elsewhere, charges nothing; the charge and the unlock are one save.
  void ConfirmPurchase();

 private:
  bool pending_ = false;  // opened for a purchase not yet confirmed
};

// The skins screen: every skin line with its three tiles, the equipped variant and the owned-skin
// ruby multiplier. A variant costs 200, 400 or 600 gems for tier 0, 1 or 2.
class UIPlayerSkinManager : public UIWindow {
 public:
  static constexpr std::array<int32_t, 3> skinGemCosts{200, 400, 600};

  engine::Ref<UIPlayerSkinTierContainer> equippedSkinTierContainer;
  engine::Ref<UIPlayerSkinInfoScreen> skinInfoScreen;
  engine::Ref<UIPlayerSkinPurchaseConfirmationScreen> confirmationScreen;
  std::shared_ptr<SOSkinDatabase> skinDatabase;
  engine::OrderedMap<std::string, engine::Ref<UIPlayerSkinSetContainer>> allSkinSetContainers;
  ObjectTemplate skinSetContainerPrefab;  // a UIPlayerSkinSetContainer on its root
  engine::Ref<engine::ui::Text> rubyMultiplier;
  engine::Ref<engine::ui::Image> equippedSkinImage;
  engine::Ref<engine::ui::Text> equippedSkinName;
  engine::Ref<engine::GameObject> skinSetTransform;
  std::shared_ptr<GameEvent> onSkinSetEquip;  // a new SkinInfo

  // Builds the lines; called when the home screen starts. A second call rebuilds them.
  void InitializeSkins();
  void SetEquippedSkinUI();
  void EquipSkinTier(UIPlayerSkinTierContainer& tile);
  void OpenSkinInfoScreen(UIPlayerSkinTierContainer& selectedSkinTierContainer);
  void OpenSkinPurchaseConfirmation(UIPlayerSkinSetContainer& skinSetContainer, int skinTier);
  // Shows each line's locks and the ruby bonus as the collection has them now: a variant won
  // elsewhere (the wheel) while the screen was hidden opens its line, so the line's later tiers can
  // be bought.
  void RefreshLocks();
  // 0 for a tier outside 0..2.
  static int32_t GetSkinUnlockCost(int skinTier);
  // "<sprite name="gem"> 200"
  static std::string GemPriceText(int32_t gems);

 protected:
  void OnEnable() override { RefreshLocks(); }

 private:
  std::shared_ptr<SOSkin> equippedLine_;
  int equippedTier_ = 0;
};
