/*
 * Builds the cards section of the home screen: the equipped row, the shop buttons, the collection
 * and three popups. PlaceCardsScreen makes the manager first, because the builders bind clicks to
 * it and read its card price. Card tiles and free slots are not built here; the manager gets
 * MakeTile and MakeSlot as functions to call when it needs one. The builders store pointers to the
 * parts they make in the components that update them. Last, named events are wired both ways:
 * requests go to the profile's collection, and its answers come back to the manager and the reward
 * popup.
 */
#include "cards/CardsScreen.h"

#include <string>

#include "cards/PlayerCardsManager.h"
#include "cards/UICardContainer.h"
#include "cards/UICardPopups.h"
#include "cards/UICardsManager.h"
#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// Shared by tiles, free slots and the collection grid. Three columns take 3 x 310, two gaps of 20
// and 20 of padding at each side, 1010 in all, so a wider tile needs a wider list or fewer
// columns.
constexpr float kTileW = 310, kTileH = 440;

// Fills all six entries of stars, left to right. Subtracting 2.5 from the index centres the row:
// at size 38 the step is 42, so the stars stand from -105 to 105.
void MakeStars(GameObject& parent, std::array<engine::Ref<UIStarRank>, 6>& stars, const RectDef& rect, float size) {
  GameObject& row = Node(parent, "Stars", rect);
  for (int i = 0; i < 6; ++i) {
    const float x = (static_cast<float>(i) - 2.5f) * (size + 4);
    Image& image = MakeImage(row, "Star" + std::to_string(i), Centered(size, size, x, 0), "star_empty");
    // Stars let clicks through to whatever lies behind them.
    image.raycastTarget = false;
    auto& star = image.gameObject().AddComponent<UIStarRank>();
    star.starImage = &image;
    stars[static_cast<size_t>(i)] = &star;
  }
}

// Passed to the manager as the tile prefab. Texts start empty because the same tile serves any
// card; the UICardContainer holds pointers to the parts that differ from card to card.
GameObject& MakeTile(engine::Scene& scene) {
  GameObject& root = Node(scene, "Tile", Sized(kTileW, kTileH));
  Panel(root, "Back", Fill(), kRowShade, "panel_dark");
  auto& tile = root.AddComponent<UICardContainer>();
  engine::Engine& e = scene.GetEngine();
  // The tile raises the same two events that PlaceCardsScreen wires to the profile's collection,
  // so it needs no pointer to that collection.
  tile.onCardEquip = GameEvent::Get(e, "onCardEquip");
  tile.onCardUnequip = GameEvent::Get(e, "onCardUnequip");
  Button& picture = MakeButton(root, "CardBtn", "", Anchored(anchor::Top, 200, 200, 0, -14), Call(tile, &UICardContainer::OpenInfoPopup),
                               {.sprite = "card"});
  tile.cardBtn = &picture;
  // The card picture is the button's own image, so changing it changes what the player clicks on.
  tile.cardImage = picture.gameObject().GetComponent<Image>();
  tile.titleText = &Label(root, "Title", "", Anchored(anchor::Top, 296, 56, 0, -218), {.size = 34, .bold = true});
  MakeStars(root, tile.starRanks, Anchored(anchor::Top, 290, 40, 0, -276), 38);
  tile.expText = &Label(root, "Exp", "", Anchored(anchor::Top, 290, 40, 0, -318), {.size = 32, .color = kMuted});
  Button& activate = MakeButton(root, "ActivateBtn", "", Anchored(anchor::Bottom, 270, 72, 0, 14),
                                Call(tile, &UICardContainer::EquipCard), {.sprite = "button"});
  tile.activateBtn = &activate;
  tile.equipBtnText = &Label(activate.gameObject(), "Label", "", Fill(6), {.size = 34, .color = kDarkLabel, .bold = true});

  // Over the picture only, and click-through: an unowned card still opens its info.
  GameObject& locked = Panel(root, "Locked", Anchored(anchor::Top, 200, 200, 0, -14), {0.04f, 0.05f, 0.1f, 0.8f}, "panel_dark");
  locked.GetComponent<Image>()->raycastTarget = false;
  MakeImage(locked, "Lock", Centered(96, 96), "lock").raycastTarget = false;
  tile.lockedOverlay = &locked;
  return root;
}

// An empty slot is a look without a component or a button. It has the size of a tile, so it takes
// the same room in the equipped row as a card does.
GameObject& MakeSlot(engine::Scene& scene) {
  GameObject& root = Node(scene, "Slot", Sized(kTileW, kTileH));
  Panel(root, "Back", Fill(), {1, 1, 1, 0.18f}, "panel_dark");
  Label(root, "Plus", "+", Centered(200, 160, 0, 40), {.size = 130, .color = kMuted, .bold = true});
  Label(root, "Text", "Free slot", Centered(290, 60, 0, -80), {.size = 36, .color = kMuted});
  return root;
}

// One popup serves all cards: it is built once with empty texts. Its equip button raises the same
// events as the one on a tile, so both go through the same checks in the collection.
UICardInfoPopup& PlaceInfoPopup(GameObject& parent) {
  GameObject& root = Node(parent, "CardInfo", Fill());
  auto& popup = root.AddComponent<UICardInfoPopup>();
  engine::Engine& e = parent.GetEngine();
  popup.onCardEquip = GameEvent::Get(e, "onCardEquip");
  popup.onCardUnequip = GameEvent::Get(e, "onCardUnequip");
  GameObject& panel = PlacePopupFrame(root, {.panel = Centered(900, 1300), .content = nullptr}).panel;
  popup.cardTitle = &Label(panel, "Title", "", TopStrip(90, 30), {.size = 56, .bold = true});
  popup.cardImage = &MakeImage(panel, "Image", Anchored(anchor::Top, 220, 220, 0, -130), "card");
  MakeStars(panel, popup.starRanks, Anchored(anchor::Top, 300, 44, 0, -360), 42);
  popup.expText = &Label(panel, "Exp", "", Anchored(anchor::Top, 400, 44, 0, -408), {.size = 36, .color = kMuted});
  popup.cardDesc = &Label(panel, "Desc", "", Anchored(anchor::Top, 800, 110, 0, -460), {.size = 36, .color = kMuted});
  for (int i = 0; i < 6; ++i) {
    // Rows are 70 apart: level 1 starts at -590 and level 6 at -940, ending at -1000. The buttons
    // begin at -1150 in the 1300 high panel, so there is room for two more rows at most.
    const float y = -590 - static_cast<float>(i) * 70;
    const auto index = static_cast<size_t>(i);
    // Names and labels count from 1 and the arrays from 0: "Level 1" is at index 0, as in a card
    // action's amounts.
    popup.levelTexts[index] = &Label(panel, "Level" + std::to_string(i + 1), "Level " + std::to_string(i + 1),
                                     Anchored(anchor::TopLeft, 250, 60, 80, y), {.size = 38, .hAlign = HAlign::Left, .bold = true});
    popup.levelValueTexts[index] = &Label(panel, "Value" + std::to_string(i + 1), "", Anchored(anchor::TopRight, 480, 60, -80, y),
                                          {.size = 38, .hAlign = HAlign::Right});
  }
  Button& activate = MakeButton(panel, "ActivateBtn", "", Anchored(anchor::Bottom, 360, 110, -200, 40),
                                Call(popup, &UICardInfoPopup::ActivateClicked), {.sprite = "button"});
  popup.activateBtn = &activate;
  popup.equipBtnText = &Label(activate.gameObject(), "Label", "", Fill(10), {.size = 46, .color = kDarkLabel, .bold = true});
  MakeButton(panel, "CloseBtn", "CLOSE", Anchored(anchor::Bottom, 320, 110, 200, 40), Call(popup, &UICardInfoPopup::ClosePopup),
             {.sprite = "button_blue", .label = {.size = 46, .color = kDarkLabel, .bold = true}});
  // The object carrying the popup component is itself switched off here, so the whole popup is
  // hidden until it is made active again.
  root.SetActive(false);
  return popup;
}

// Shows what a draw gave. The manager is needed for the button that buys again, which calls the
// same handler as the shop button, so a purchase follows one path from either place.
UICardRewardPopup& PlaceRewardPopup(GameObject& parent, UICardsManager& manager) {
  GameObject& root = Node(parent, "CardReward", Fill());
  auto& popup = root.AddComponent<UICardRewardPopup>();
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(820, 960)});
  popup.popupObject = &content;
  Label(panel, "Heading", "NEW CARD", TopStrip(80, 30), {.size = 48, .color = kMuted, .bold = true});
  popup.cardIcon = &MakeImage(panel, "Icon", Anchored(anchor::Top, 280, 280, 0, -120), "card");
  popup.cardName = &Label(panel, "Name", "", Anchored(anchor::Top, 760, 70, 0, -410), {.size = 54, .bold = true});
  MakeStars(panel, popup.starRanks, Anchored(anchor::Top, 340, 50, 0, -490), 48);
  popup.cardExp = &Label(panel, "Exp", "", Anchored(anchor::Top, 400, 60, 0, -550), {.size = 44, .color = kMuted});
  popup.expTextFeedback = &popup.cardExp->gameObject().AddComponent<engine::Feedback>();
  // The whole row of stars gets the feedback, reached as the parent of the first star. This needs
  // MakeStars to have run and to keep the stars directly under the row.
  popup.starFeedback = &popup.starRanks[0]->gameObject().Parent()->AddComponent<engine::Feedback>();
  GameObject& bubble = Panel(panel, "ExpBubble", Anchored(anchor::Top, 130, 70, 240, -545), {0.3f, 0.85f, 0.45f, 1}, "panel_light");
  Label(bubble, "Text", "+1", Fill(), {.size = 40, .color = kDarkLabel, .bold = true});
  popup.expBubble = &bubble;
  // The price is put into the text once, while building; a later change of cardCost would not show
  // here or on the shop button.
  GameObject& again = MakeButton(panel, "BuyAgainBtn", "<sprite=1>" + std::to_string(manager.cardCost) + " AGAIN",
                                 Anchored(anchor::Bottom, 340, 120, -190, 50), Call(manager, &UICardsManager::PurchaseCardClicked),
                                 {.sprite = "button_green", .label = {.size = 42, .color = kDarkLabel, .bold = true}})
                          .gameObject();
  popup.purchaseCardBtn = &again;
  MakeButton(panel, "CloseBtn", "OK", Anchored(anchor::Bottom, 300, 120, 200, 50), Call(popup, &UICardRewardPopup::ClosePopup),
             {.sprite = "button_blue", .label = {.size = 48, .color = kDarkLabel, .bold = true}});
  auto& anim = content.AddComponent<Animator>();
  // Unscaled time keeps the animation running while game time is slowed or stopped.
  anim.updateMode = AnimatorUpdateMode::Unscaled;
  // The popup grows from 0.85 to full size and fades in during the first 0.25 seconds, then stays
  // as it is until 0.6, when the clip end raises AfterExpBubble.
  anim.AddState({.name = "Reward",
                 .length = 0.6f,
                 .events = {{AnimationEvent::kClipEnd, "AfterExpBubble"}},
                 .keys = {{0, {.scale = 0.85f, .alpha = 0}}, {0.25f, {.scale = 1, .alpha = 1}, engine::Ease::OutBack}}});
  // The name must match the one in the clip's event list, as the text is the sole link between the
  // clip's end and this handler.
  anim.Event("AfterExpBubble").Add(&popup, &UICardRewardPopup::AfterExpBubble);
  popup._theAnim = &anim;
  // Just the content is hidden. The root with the popup component stays active, ready for the
  // SetCard call that PlaceCardsScreen wires to onCardRewarded.
  content.SetActive(false);
  return popup;
}

// This popup has no component of its own: the manager keeps the returned object and handles the
// claim. The 40 on the button is fixed text, not read from the manager as the card price is.
GameObject& PlaceGiftPopup(GameObject& parent, UICardsManager& manager) {
  auto [root, panel] = PlacePopupFrame(parent, {.panel = Centered(860, 700), .content = "FreeGems"});
  Label(panel, "Title", "CARDS", TopStrip(100, 50), {.size = 50, .bold = true});
  Label(panel, "Text", "Gems buy cards that make every run stronger. Here are some to start with!",
        FillInsets(60, 60, 170, 330), {.size = 40, .color = kMuted});
  MakeImage(panel, "Gem", Centered(140, 140, 0, -70), "gem");
  MakeButton(panel, "ClaimBtn", "<sprite=1> 40", Anchored(anchor::Bottom, 420, 130, 0, 60),
             Call(manager, &UICardsManager::ClaimInitialFreeGems),
             {.sprite = "button_green", .label = {.size = 54, .color = kDarkLabel, .bold = true}});
  root.SetActive(false);
  return root;
}

}  // namespace

UICardsManager& PlaceCardsScreen(GameObject& parent) {
  GameObject& root = Node(parent, "Cards", Fill());
  auto& manager = root.AddComponent<UICardsManager>();
  engine::Engine& e = parent.GetEngine();
  // Looked up once, here, so the card data must be in the registry before the screen is placed.
  manager.cardDatabase = e.assets().Find<SOCardDatabase>(SOCardDatabase::kAssetId);
  manager.cardContainerPrefab = MakeTile;
  manager.cardSlotContainerPrefab = MakeSlot;
  manager.onRandomCardReward = GameEvent::Get(e, "onRandomCardReward");
  manager.onCardSlotReward = GameEvent::Get(e, "onCardSlotReward");
  manager.onRewardReceive = GameEvent::Get(e, kRewardPopupEvent);
  manager.onMessageShow = GameEvent::Get(e, kMessageShowEvent);

  // Measured from the top: the equipped strip holds a whole tile whatever the section's height.
  GameObject& equipped = Node(root, "Equipped", TopStrip(560));
  Label(equipped, "Title", "EQUIPPED", Anchored(anchor::TopLeft, 400, 60, 40, -10), {.size = 42, .hAlign = HAlign::Left, .bold = true});
  // The row height is exact: the strip's 560 less insets of 80 and 10 leaves 470, and padding of
  // 15 above and below leaves the 440 of a tile. Changing any of these means changing the others.
  manager.equippedCardScrollContent = &ContentOf(MakeScrollView(
      equipped, "Row", FillInsets(30, 30, 80, 10),
      {.vertical = false, .sprite = "", .color = {0, 0, 0, 0.25f}, .layout = {.spacing = {16, 0}, .padding = {12, 12, 15, 15}, .stretchCross = false}}));

  // The three sections are stacked by fixed numbers: the equipped strip ends at 560, the shop runs
  // from 570 to 710 and the collection starts at 720. A taller section has to push down the ones
  // below it.
  GameObject& shop = Node(root, "Shop", TopStrip(140, 570));
  manager.purchaseCardBtn = &MakeButton(shop, "BuyCardBtn", "<sprite=1>" + std::to_string(manager.cardCost) + " BUY CARD",
                                        Anchored(anchor::Left, 480, 120, 40, 0), Call(manager, &UICardsManager::PurchaseCardClicked),
                                        {.sprite = "button_green", .label = {.size = 42, .color = kDarkLabel, .bold = true}});
  Button& slot = MakeButton(shop, "BuySlotBtn", "", Anchored(anchor::Right, 480, 120, -40, 0),
                            Call(manager, &UICardsManager::PurchaseCardSlot), {.sprite = "button_yellow"});
  Label(slot.gameObject(), "Name", "NEW SLOT", FillInsets(10, 220, 0, 0), {.size = 40, .color = kDarkLabel, .bold = true});
  manager.purchaseSlotBtn = &slot;
  // The price is a label apart from the name, so it can be rewritten when the cost changes; it
  // starts empty.
  manager.cardSlotCostText = &Label(slot.gameObject(), "Price", "", FillInsets(240, 10, 0, 0), {.size = 42, .color = kDarkLabel, .bold = true});

  GameObject& collection = Node(root, "Collection", FillInsets(0, 0, 720, 0));
  Label(collection, "Title", "COLLECTION", Anchored(anchor::TopLeft, 400, 60, 40, -10), {.size = 42, .hAlign = HAlign::Left, .bold = true});
  // The grid cell uses the tile's own size, so tiles sit in their cells without being stretched or
  // cut.
  manager.allCardsScrollContent = &ContentOf(MakeScrollView(
      collection, "List", FillInsets(30, 30, 80, 10),
      {.sprite = "", .color = {0, 0, 0, 0.25f},
       .layout = {.kind = LayoutKind::Grid, .spacing = {20, 20}, .padding = {20, 20, 20, 20}, .childSize = {kTileW, kTileH}, .columns = 3, .stretchCross = false}}));

  manager.infoPopup = &PlaceInfoPopup(root);
  UICardRewardPopup& reward = PlaceRewardPopup(root, manager);
  manager.initalFreeGemPopup = &PlaceGiftPopup(root, manager);

  // The collection answers the screen's requests; its answers redraw the screen. The purchase count
  // is raised after the draw, so the first draw still reads 0.
  Wire(root, "onCardEquipped", &manager, &UICardsManager::CardEquipped);
  Wire(root, "onCardUnequipped", &manager, &UICardsManager::CardUnequipped);
  Wire(root, "onMaxCardsChanged", &manager, &UICardsManager::MaxCardSlotChanged);
  // One event serves two listeners: the manager updates the screen and the popup shows the card
  // that was drawn.
  Wire(root, "onCardRewarded", &manager, &UICardsManager::CardRewarded).response.Add(&reward, &UICardRewardPopup::SetCard);
  const PlayerManager* profile = PlayerManager::instance.Get();
  // Without a profile or its collection the screen is still built, but its equip, slot and draw
  // requests then have no listener here.
  if (PlayerCardsManager* cards = profile ? profile->playerCardsManager.Get() : nullptr) {
    Wire(root, "onCardEquip", cards, &PlayerCardsManager::CardEquipped);
    Wire(root, "onCardUnequip", cards, &PlayerCardsManager::CardUnequipped);
    Wire(root, "onCardSlotReward", cards, &PlayerCardsManager::IncreaseMaxCardSlot);
    // RewardRandomCard gives the fixed first card while the purchase count is 0. Were the counter
    // added ahead of it, the first purchase would already read 1 and be drawn at random.
    auto& draw = Wire(root, "onRandomCardReward", cards, &PlayerCardsManager::RewardRandomCard);
    if (PlayerTrackedStats* tracked = profile->playerTrackedStats.Get())
      draw.response.Add(tracked, &PlayerTrackedStats::IncreaseTotalCardsPurchased);
  }
  return manager;
}
