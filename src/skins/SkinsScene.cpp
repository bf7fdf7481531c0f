/*
 * Builds the skins section of the home screen in code: a header for the equipped skin, a scrolling
 * list and two popups. PlaceSkins is the way in; it attaches the manager component and gives it
 * pointers to the parts it works with, plus MakeLine as the builder of list rows. MakeLine makes
 * one row and calls MakeTile for each tier. Rows, tiles and popups each get a component of their
 * own, whose methods the buttons call. Many labels start empty and pictures start with stock
 * sprites, to be set through those pointers.
 */
#include "skins/SkinsScene.h"

#include <string>

#include "core/GameEvent.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "skins/SOSkin.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

constexpr Color kEquippedGreen{0.35f, 0.95f, 0.5f, 1.0f};
// Half a row is 235 units. A tile centred 45 below the middle reaches from 130 above it to 220
// below, leaving 105 at the top for the name and orbs and 15 at the bottom.
constexpr float kLineHeight = 470;
// Three tiles and two gaps of 24 take 3 x 296 + 48 = 936 of the 1000 units MakeLine gives a row,
// so there is little room to widen them.
constexpr float kTileWidth = 296;
constexpr float kTileHeight = 350;

// A picture or shade that lets clicks through to the tile below.
Image& Passive(Image& image) {
  image.raycastTarget = false;
  return image;
}

void MakeTile(GameObject& line, UIPlayerSkinSetContainer& container, int tier) {
  // Tier 1 sits in the middle: tiers 0, 1 and 2 land at -320, 0 and 320.
  const float x = static_cast<float>(tier - 1) * (kTileWidth + 24);
  GameObject& root = Node(line, "Tier" + std::to_string(tier), Centered(kTileWidth, kTileHeight, x, -45));
  auto& tile = root.AddComponent<UIPlayerSkinTierContainer>();
  tile.skinSetContainer = &container;
  Button& button = MakeButton(root, "Button", "", Fill(), Call(tile, &UIPlayerSkinTierContainer::TierContainerClicked),
                              {.sprite = "panel"});
  tile.skinTierButton = &button;
  // The picture lies over the button, so it is made passive to let a click on it still press the
  // tile.
  tile.tierMinionImage = &Passive(MakeImage(button.gameObject(), "Minion", Centered(190, 190, 0, 30), "minion"));
  tile.tierNameText = &Label(button.gameObject(), "Name", "", BottomStrip(70, 24), {.size = 40, .bold = true});

  GameObject& equipped = Node(root, "Equipped", Fill());
  // The negative inset makes the frame stand out 6 units beyond the tile on each side.
  Passive(*Panel(equipped, "Frame", Fill(-6), kEquippedGreen, "frame").GetComponent<Image>());
  // Inside the tile: a list scrolled to the tile shows the whole badge too.
  GameObject& badge = Panel(equipped, "Badge", Anchored(anchor::Top, 220, 48, 0, -6), kEquippedGreen, "panel_light");
  Passive(*badge.GetComponent<Image>());
  Label(badge, "Label", "EQUIPPED", Fill(4), {.size = 32, .color = kDarkLabel, .bold = true});
  tile.equippedOverlay = &equipped;
  // Hidden as built, while the locked shade below is left active, so a tile looks locked until its
  // state is set.
  equipped.SetActive(false);

  // Created after the button and the badge so that it lies over both. It is not made passive, so
  // it keeps clicks from the tile's button and leaves only the buy button to press.
  GameObject& locked = Panel(root, "Locked", Fill(), {0.04f, 0.05f, 0.1f, 0.9f}, "panel_dark");
  tile.lockedVariantIcon = &MakeImage(locked, "Icon", Centered(150, 150, 0, 70), "minion", {0.45f, 0.45f, 0.5f, 1});
  MakeImage(locked, "Lock", Centered(64, 64, 56, 20), "lock");
  tile.lockedVariantNameText = &Label(locked, "Name", "", Centered(270, 56, 0, -40), {.size = 36, .color = kMuted});
  Button& buy = MakeButton(locked, "BuyBtn", "", Anchored(anchor::Bottom, 240, 92, 0, 18),
                           Call(tile, &UIPlayerSkinTierContainer::PurchaseSkinClicked), {.sprite = "button_yellow"});
  // MakeButton gets an empty caption and the price is a separate label, so that the tile keeps a
  // pointer to the text it has to change.
  tile.lockedGemCostText = &Label(buy.gameObject(), "Price", "", Fill(8), {.size = 38, .color = kDarkLabel, .bold = true});
  tile.lockedBuyBtn = &buy;
  tile.onMessageShow = GameEvent::Get(line.GetEngine(), kMessageShowEvent);
  tile.lockedOverlay = &locked;
  // Stored at the tier's own index, so the line's component can reach a tile by its tier number.
  container.skinTierContainers[static_cast<size_t>(tier)] = &tile;
}

// Builds a complete row on each call and returns its root. It takes only the scene, because the
// manager holds it as a row builder and the row has a size but no place of its own yet.
GameObject& MakeLine(engine::Scene& scene) {
  GameObject& root = Node(scene, "SkinLine", Sized(1000, kLineHeight));
  Panel(root, "Back", Fill(), kPanelShade, "panel_dark");
  auto& line = root.AddComponent<UIPlayerSkinSetContainer>();
  line.skinSetNameText = &Label(root, "Name", "", Anchored(anchor::TopLeft, 600, 70, 34, -14),
                                {.size = 50, .color = kGold, .hAlign = HAlign::Left, .bold = true});
  GameObject& orbs = Node(root, "Orbs", Anchored(anchor::TopRight, 190, 70, -26, -14));
  line.skinOrbImage = &MakeImage(orbs, "Orb", Centered(60, 60, -50, 0), "minion");
  line.skinOrbAmountText = &Label(orbs, "Amount", "0", Centered(90, 60, 40, 0), {.size = 42, .hAlign = HAlign::Left});
  // The tiles are made before the locked panel so that the panel lies on top of them.
  for (int tier = 0; tier < SOSkin::kTierCount; ++tier) MakeTile(root, line, tier);

  // Covers the line while its first variant is not owned.
  // Opaque, so the tiles under it do not show through.
  GameObject& locked = Panel(root, "Locked", Fill(), {0.45f, 0.45f, 0.55f, 1.0f}, "panel");
  line.lockedSkinImage = &MakeImage(locked, "Image", Centered(220, 220, -290, -10), "minion", {0.5f, 0.5f, 0.55f, 1});
  MakeImage(locked, "Lock", Centered(80, 80, -210, -80), "lock");
  line.skinLineLockedText = &Label(locked, "Title", "", Centered(560, 80, 160, 120), {.size = 54, .color = kGold, .bold = true});
  GameObject& gem = Node(locked, "Gem", Centered(560, 220, 160, -40));
  Label(gem, "Caption", "Unlock this line", TopStrip(60), {.size = 38, .color = kMuted});
  Button& buy = MakeButton(gem, "BuyBtn", "", Centered(360, 110, 0, -30),
                           Call(line, &UIPlayerSkinSetContainer::UnlockBaseSkin), {.sprite = "button_yellow"});
  line.gemUnlockCost = &Label(buy.gameObject(), "Price", "", Fill(10), {.size = 48, .color = kDarkLabel, .bold = true});
  line.gemUnlockBtn = &buy;
  line.onMessageShow = GameEvent::Get(scene.GetEngine(), kMessageShowEvent);
  // Takes the same rectangle as the gem node: a line is either sold for gems or won by a goal, so
  // the two are alternatives and would overlap if both were shown.
  GameObject& goal = Node(locked, "Goal", Centered(560, 220, 160, -40));
  line.howToUnlockText = &Label(goal, "HowTo", "", Fill(), {.size = 42, .color = kMuted});
  line.lockedOverlay = &locked;
  line.gemUnlockContainer = &gem;
  line.goalUnlockContainer = &goal;
  return root;
}

// Builds the popup that shows one variant with its tower and minion pictures and offers to equip
// it. The contents go into the frame's panel, while the component sits on the root that holds the
// whole popup.
UIPlayerSkinInfoScreen& PlaceInfoScreen(GameObject& parent, UIPlayerSkinManager& manager) {
  GameObject& root = Node(parent, "SkinInfo", Fill());
  const PopupFrame frame = PlacePopupFrame(root, {.panel = Centered(880, 1000)});
  GameObject& panel = frame.panel;
  auto& screen = root.AddComponent<UIPlayerSkinInfoScreen>();
  screen.uiSkinManager = &manager;
  screen.skinLineName = &Label(panel, "LineName", "", TopStrip(90, 40), {.size = 58, .color = kGold, .bold = true});
  screen.skinVariantName = &Label(panel, "VariantName", "", TopStrip(70, 135), {.size = 46});
  screen.factoryImage = &MakeImage(panel, "Tower", Centered(300, 360, -170, 40), "tower");
  screen.skinImage = &MakeImage(panel, "Minion", Centered(230, 230, 200, 0), "minion");
  Label(panel, "BuffCaption", "Ruby bonus of every owned skin", Centered(760, 56, 0, -215), {.size = 36, .color = kMuted});
  screen.ownedSoftCurrencyBuffText = &Label(panel, "Buff", "", Centered(700, 70, 0, -275), {.size = 52, .bold = true});
  // At 360 wide and 200 either side of the middle, the two buttons leave a gap of 40 between them.
  MakeButton(panel, "EquipBtn", "EQUIP", Anchored(anchor::Bottom, 360, 120, -200, 50),
             Call(screen, &UIPlayerSkinInfoScreen::EquipSkin),
             {.sprite = "button_green", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  MakeButton(panel, "CloseBtn", "CLOSE", Anchored(anchor::Bottom, 360, 120, 200, 50),
             Call(screen, &UIPlayerSkinInfoScreen::CloseWindow),
             {.sprite = "button_red", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  BindPopupFrame(screen, frame);
  return screen;
}

// Builds the popup that asks before gems are spent; the purchase starts from its confirm button,
// not from the tile that led here.
UIPlayerSkinPurchaseConfirmationScreen& PlacePurchaseScreen(GameObject& parent, UIPlayerSkinManager& manager) {
  GameObject& root = Node(parent, "Purchase", Fill());
  const PopupFrame frame = PlacePopupFrame(root, {.panel = Centered(840, 780)});
  GameObject& panel = frame.panel;
  auto& screen = root.AddComponent<UIPlayerSkinPurchaseConfirmationScreen>();
  screen.uiSkinManager = &manager;
  screen.onPlayerReward = GameEvent::Get(parent.GetEngine(), kRewardPopupEvent);
  Label(panel, "Title", "UNLOCK SKIN", TopStrip(100, 40), {.size = 58, .color = kGold, .bold = true});
  screen.skinImage = &MakeImage(panel, "Minion", Centered(250, 250, 0, 90), "minion");
  screen.skinNameText = &Label(panel, "Name", "", Centered(700, 80, 0, -90), {.size = 50, .bold = true});
  // The panel is narrower than the info popup's, so the buttons are 340 wide at 190 from the
  // middle, which keeps the same gap of 40.
  Button& confirm =
      MakeButton(panel, "ConfirmBtn", "", Anchored(anchor::Bottom, 340, 120, -190, 50),
                 Call(screen, &UIPlayerSkinPurchaseConfirmationScreen::ConfirmPurchase), {.sprite = "button_green"});
  screen.gemCostText = &Label(confirm.gameObject(), "Price", "", Fill(10), {.size = 50, .color = kDarkLabel, .bold = true});
  MakeButton(panel, "CancelBtn", "CANCEL", Anchored(anchor::Bottom, 340, 120, 190, 50),
             Call(screen, &UIPlayerSkinPurchaseConfirmationScreen::CloseWindow),
             {.sprite = "button_red", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  BindPopupFrame(screen, frame);
  return screen;
}

}  // namespace

UIPlayerSkinManager& PlaceSkins(GameObject& parent) {
  GameObject& root = Node(parent, "Skins", Fill());
  auto& manager = root.AddComponent<UIPlayerSkinManager>();
  // Null until the skin data has been registered, so the data has to be loaded before this screen
  // is placed.
  manager.skinDatabase = SOSkinDatabase::Loaded();
  // No rows are made here; the manager receives the function and can call it for each line it
  // lists.
  manager.skinSetContainerPrefab = MakeLine;
  manager.onSkinSetEquip = GameEvent::Get(parent.GetEngine(), "onSkinSetEquip");

  GameObject& equipped = Panel(root, "Equipped", Anchored(anchor::Top, 1000, 280, 0, -10), kPanelShade, "panel_dark");
  Label(equipped, "Caption", "EQUIPPED", Anchored(anchor::TopLeft, 400, 60, 300, -24),
        {.size = 36, .color = kMuted, .hAlign = HAlign::Left, .bold = true});
  // In the 1000-wide panel the picture covers 30 to 250 units from the left edge, which is why the
  // caption and the name start at 300.
  manager.equippedSkinImage = &MakeImage(equipped, "Image", Centered(220, 220, -360, 0), "minion");
  manager.equippedSkinName = &Label(equipped, "Name", "", Anchored(anchor::TopLeft, 350, 80, 300, -84),
                                    {.size = 60, .hAlign = HAlign::Left, .bold = true});
  Label(equipped, "RubyCaption", "RUBY BONUS", Anchored(anchor::TopRight, 300, 60, -40, -24),
        {.size = 36, .color = kMuted, .bold = true});
  manager.rubyMultiplier = &Label(equipped, "RubyBonus", "", Anchored(anchor::TopRight, 300, 100, -40, -90),
                                  {.size = 64, .color = kGold, .bold = true});
  Label(equipped, "Hint", "Tap an owned skin to equip it", Anchored(anchor::Bottom, 900, 60, 0, 20),
        {.size = 34, .color = kMuted});

  // The header ends 290 units down (10 + 280), so the top inset of 310 leaves 20 units between it
  // and the list.
  ScrollRect& list = MakeScrollView(root, "List", FillInsets(40, 40, 310, 10),
                                    {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 24}, .stretchCross = true}});
  manager.skinSetTransform = &ContentOf(list);

  // The popups are created after the header and the list so that they lie over them. Each keeps a
  // pointer back to the manager, which in turn opens them through these two members.
  manager.skinInfoScreen = &PlaceInfoScreen(root, manager);
  manager.confirmationScreen = &PlacePurchaseScreen(root, manager);
  return manager;
}
