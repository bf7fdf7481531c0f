/*
 * Builds the chance wheel popup and the gem market screen from their loaded data assets, and puts
 * the buttons that open them on the home screen. PlaceChanceWheel and PlaceGemMarket each create
 * the window component first, then its widgets, and store references to the widgets in that
 * component, which drives them later. The slot and item helpers do the same for one prize or one
 * market item and append it to its owner's list in data order. That order matters beyond layout,
 * because the index of a slot or an item becomes part of the saved state.
 */
#include "rewards/RewardsHomeScreens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "rewards/UIChanceWheelManager.h"
#include "rewards/UIMarketManager.h"
#include "rewards/UIUniversalGemPurchaseBtn.h"
#include "rewards/WheelData.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

constexpr float kWheelSize = 820;
constexpr float kSlotRadius = 300;
constexpr float kTopRowBottom = 190;  // the home currency row stays in view over the market
constexpr int kItemsPerRow = 3;
// Three items with gaps of 20 take 970 of the 1000 width given to a set in PlaceGemMarket, so a
// wider item or a fourth per row needs a wider set too.
constexpr float kItemWidth = 310, kItemHeight = 500;

// Builds one prize card as a child of the wheel, so the wheel's turn carries it round while the
// manager turns the card back to keep it upright. n has to be the full slot count, as it sets the
// sector width; the caller's loop runs only when it is above zero.
void PlaceWheelSlot(GameObject& wheel, UIChanceWheelManager& manager, const ChanceWheelData::Slot& data, int i, int n) {
  // Slot i sits under the pointer while the wheel's turn is within its sector, 360/n x [i, i+1).
  const float step = 360.0f / static_cast<float>(n);
  // With 8 slots a sector is 45 degrees wide, so slot 0 is centred at 22.5 and slot 3 at 157.5.
  const float middle = step * (static_cast<float>(i) + 0.5f);
  const float radians = middle * std::numbers::pi_v<float> / 180.0f;
  // Sine for x and cosine for y count the angle clockwise from the top, where the pointer stands.
  // Slot 0 of 8 lands at about (115, 277).
  GameObject& root = Node(wheel, "Slot" + std::to_string(i),
                          Centered(156, 140, kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)));
  auto& slot = root.AddComponent<UIWheelSlot>();
  slot.assignedPlayerReward = data.reward;
  slot.rewardRank = data.rank;
  slot.rewardBorderImage = &MakeImage(root, "Border", Fill(), "white");
  Panel(root, "Back", Fill(7), {0.12f, 0.14f, 0.24f, 1}, "white");
  slot.rewardIcon = &MakeImage(root, "Icon", Anchored(anchor::Top, 70, 70, 0, -10), "gem");
  // Inside the border, so a long title ("Verdant Skin") shrinks to fit instead of running over it.
  slot.rewardText = &Label(root, "Title", "", Anchored(anchor::Bottom, 140, 54, 0, 8), {.size = 26, .bold = true});
  // Starts hidden, since the saved claims are not known here; LoadSpinStatus calls SetReceived on
  // the slots once they are loaded.
  GameObject& overlay = Panel(root, "Received", Fill(), {0, 0, 0, 0.7f}, "white");
  MakeImage(overlay, "Check", Centered(80, 80), "checkmark");
  overlay.SetActive(false);
  slot.alreadyReceivedOverlay = &overlay;
  // Slots are appended in data order, so the position in this list equals i, from which Spin works
  // out the stopping angle and which it saves as the claimed prize.
  manager.wheelSlots.emplace_back(&slot);
}

// Builds one item of a market set inside the given row. i counts through the whole set rather than
// the row, so the column has to be taken from its remainder.
void PlaceMarketItem(GameObject& row, UIMarketSet& set, const MarketData::Item& data, int i) {
  // Items 3, 4 and 5 give columns 0, 1 and 2 and so x = -330, 0 and 330, with the middle column
  // centred on the row.
  const float x = (static_cast<float>(i % kItemsPerRow) - 1.0f) * (kItemWidth + 20);
  GameObject& root = Panel(row, "Item" + std::to_string(i), Centered(kItemWidth, kItemHeight, x, 0), Color::White(), "panel_dark");
  auto& item = root.AddComponent<UIMarketItemContainer>();
  item.marketManager = &set;
  item.rewards = data.rewards;
  // Room for three tiles; a fourth reward is granted unseen.
  const size_t tiles = std::min<size_t>(data.rewards.size(), 3);
  for (size_t t = 0; t < tiles; ++t) {
    // Tiles start 16, 132 and 248 below the top and are 104 high, so the third ends at 352. The
    // buy button begins at 372 (500 - 18 - 110), which leaves no room for a fourth.
    GameObject& tile = Node(root, "Tile" + std::to_string(t), Anchored(anchor::Top, kItemWidth - 30, 104, 0, -16 - 116.0f * static_cast<float>(t)));
    auto& container = tile.AddComponent<UIPlayerRewardContainer>();
    container.rewardBorder = &MakeImage(tile, "Border", Fill(), "white");
    container.rewardBackground = &MakeImage(tile, "Background", Fill(5), "panel_light");
    container.rewardIcon = &MakeImage(tile, "Icon", Anchored(anchor::Left, 76, 76, 14, 0), "gem");
    container.rewardTitle = &Label(tile, "Title", "", FillInsets(100, 10, 0, 0), {.size = 34, .hAlign = HAlign::Left, .bold = true});
    item.rewardContainers.emplace_back(&container);
  }
  Button& buy = MakeButton(root, "BuyBtn", "", Anchored(anchor::Bottom, kItemWidth - 50, 110, 0, 18), {},
                           {.sprite = "button_green"});
  auto& price = buy.gameObject().AddComponent<UIUniversalGemPurchaseBtn>();
  price.gemCost = data.gemCost;
  price.gemCostText = &Label(buy.gameObject(), "Price", "", Fill(6), {.size = 44, .color = kDarkLabel, .bold = true});
  // A click passes two stages: PurchaseBtnClicked checks that the player can afford the price,
  // then onPurchaseSuccess runs the callback below, where PurchaseItem checks again, takes the
  // gems and grants the rewards.
  buy.onClick.Add(&price, &UIUniversalGemPurchaseBtn::PurchaseBtnClicked);
  // The callback keeps its own copy of the cost, so changing price.gemCost later would change the
  // affordability check but not the amount charged. Both have to change together.
  const int cost = data.gemCost;
  // The callback holds a Ref instead of a bare pointer, so a call after the item is destroyed does
  // nothing.
  price.onPurchaseSuccess.AddFn(&item, [ref = engine::Ref<UIMarketItemContainer>(&item), cost] {
    if (UIMarketItemContainer* it = ref.Get()) it->PurchaseItem(cost);
  });
  GameObject& overlay = Panel(root, "Bought", Fill(), {0, 0, 0, 0.72f}, "white");
  // Uses the same anchor, height and offset as the buy button, so the word stands where the button
  // was. SetPurchased replaces it with OWNED where that applies.
  item.purchasedText = &Label(overlay, "Text", "BOUGHT", Anchored(anchor::Bottom, kItemWidth, 110, 0, 18), {.size = 46, .color = kMuted, .bold = true});
  overlay.SetActive(false);
  item.purchasedOverlay = &overlay;
  // The position in this list is the item index that InitializeMarket puts into the save key, so
  // items have to be appended in data order.
  set.allMarketItemContainers.emplace_back(&item);
}

}  // namespace

// Returns null and creates nothing when the wheel data is not loaded; otherwise the returned
// manager belongs to the new "Wheel" object under the canvas.
UIChanceWheelManager* PlaceChanceWheel(GameObject& canvas) {
  const auto data = canvas.GetEngine().assets().Find<ChanceWheelData>(ChanceWheelData::kId);
  if (!data) return nullptr;
  GameObject& root = Node(canvas, "Wheel", Fill());
  auto& manager = root.AddComponent<UIChanceWheelManager>();
  manager.spinDuration = data->spinDuration;
  manager.extraSpins = data->extraSpins;
  manager.rarityWeights = data->rarityWeights;
  manager.onPrizeDisplayHold = GameEvent::Get(canvas.GetEngine(), kPrizeDisplayHoldEvent);
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(1000, 1480, 0, 20), .shade = 0.65f});
  Label(panel, "Title", "CHANCE WHEEL", TopStrip(100, 30), {.size = 64, .color = kGold, .bold = true});
  Label(panel, "Hint", "One free spin a day, two more with a video", TopStrip(60, 125), {.size = 34, .color = kMuted});

  GameObject& wheel = Node(panel, "Wheel", Centered(kWheelSize, kWheelSize, 0, 70));
  MakeImage(wheel, "Rim", Fill(), "circle", {0.95f, 0.8f, 0.25f, 1});
  MakeImage(wheel, "Disk", Fill(22), "circle", {0.2f, 0.23f, 0.38f, 1});
  MakeImage(wheel, "Hub", Centered(150, 150), "circle", {0.95f, 0.8f, 0.25f, 1});
  const int n = static_cast<int>(data->wheelSlots.size());
  // The slots are children of the wheel object, while the pointer is a child of the panel, so
  // turning the wheel moves the prizes past a pointer that stays still.
  for (int i = 0; i < n; ++i) PlaceWheelSlot(wheel, manager, data->wheelSlots[static_cast<size_t>(i)], i, n);
  manager.wheelObject = &wheel;
  // The wheel's top edge is at 70 + 410 = 480 and the pointer's centre at 490, so the pointer, 90
  // high, overlaps the rim by 35.
  GameObject& pointer = Node(panel, "Pointer", Centered(90, 90, 0, 70 + kWheelSize * 0.5f + 10));
  pointer.LocalTransform().localRotationZ = 180;  // points down at the wheel
  MakeImage(pointer, "Arrow", Fill(), "arrow", kGold);

  manager.prizeText = &Label(panel, "PrizeText", "", Anchored(anchor::Bottom, 900, 70, 0, 220), {.size = 46, .color = kGold, .bold = true});
  const ButtonDef green{.sprite = "button_green", .label = {.size = 52, .color = kDarkLabel, .bold = true}};
  const ButtonDef yellow{.sprite = "button_yellow", .label = {.size = 46, .color = kDarkLabel, .bold = true}};
  Button& free = MakeButton(panel, "FreeSpinBtn", "FREE SPIN", Anchored(anchor::Bottom, 400, 130, -220, 50),
                            Call(manager, &UIChanceWheelManager::OnFreeSpinButton), green);
  manager.freeSpinButton = &free;
  // Shares its place with the free spin button. UpdateButtonStates shows one of the two between
  // turns and neither during a turn, so they never appear together.
  Button& ad = MakeButton(panel, "AdSpinBtn", "", Anchored(anchor::Bottom, 400, 130, -220, 50),
                          Call(manager, &UIChanceWheelManager::OnAdSpinButton), yellow);
  Label(ad.gameObject(), "Name", "SPIN", FillInsets(20, 180, 0, 0), {.size = 46, .color = kDarkLabel, .bold = true});
  manager.adSpinText = &Label(ad.gameObject(), "Count", "", FillInsets(180, 20, 0, 0), {.size = 42, .color = kDarkLabel, .bold = true});
  manager.adSpinButton = &ad;
  MakeButton(panel, "CloseBtn", "CLOSE", Anchored(anchor::Bottom, 400, 130, 220, 50),
             Call(manager, &UIChanceWheelManager::CloseWindow),
             {.sprite = "button_red", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  BindPopupFrame(manager, {content, panel});
  return &manager;
}

// Returns null and creates nothing when the market data is not loaded. The component sits on the
// root and the visuals on a child, so hiding the content leaves the manager's own object active.
UIMarketManager* PlaceGemMarket(GameObject& canvas) {
  const auto data = canvas.GetEngine().assets().Find<MarketData>(MarketData::kId);
  if (!data) return nullptr;
  GameObject& root = Node(canvas, "MarketScreen", FillInsets(0, 0, kTopRowBottom, 0));
  auto& market = root.AddComponent<UIMarketManager>();
  GameObject& content = Panel(root, "Content", Fill(), kScreenBack, "white");
  Label(content, "Title", "GEM MARKET", TopStrip(110, 20), {.size = 72, .color = kGold, .bold = true});
  MakeButton(content, "BackBtn", "BACK", Anchored(anchor::TopLeft, 200, 100, 24, -24),
             Call(market, &UIMarketManager::CloseWindow),
             {.sprite = "button_blue", .label = {.size = 44, .color = kDarkLabel, .bold = true}});
  ScrollRect& list = MakeScrollView(content, "List", FillInsets(20, 20, 150, 30),
                                    {.sprite = "", .color = {0, 0, 0, 0}, .layout = {.spacing = {0, 30}, .padding = {10, 10, 20, 20}}});
  GameObject& rows = ContentOf(list);
  for (const MarketData::Set& setData : data->allMarketSets) {
    const int count = static_cast<int>(setData.items.size());
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3 lines and a set height of 90 + 3 x 520
    // = 1650. A set without items keeps only the 90 for its label.
    const int lines = (count + kItemsPerRow - 1) / kItemsPerRow;
    GameObject& setRoot = Node(rows, setData.marketLabelString, Sized(1000, 90 + static_cast<float>(lines) * (kItemHeight + 20)));
    auto& set = setRoot.AddComponent<UIMarketSet>();
    // The label is both the visible heading and the first part of each item's save key. Labels
    // have to differ between sets, and renaming one makes its items forget that they were bought.
    set.marketLabelString = setData.marketLabelString;
    Label(setRoot, "Label", setData.marketLabelString, TopStrip(80), {.size = 52, .color = kMuted, .bold = true});
    for (int i = 0; i < count; ++i) {
      const int line = i / kItemsPerRow;
      // The first item of a line creates its row and the next ones find it by name. Row 1 starts
      // at 90 + 520 = 610 below the set's top.
      GameObject* row = setRoot.FindChild("Row" + std::to_string(line));
      if (!row) row = &Node(setRoot, "Row" + std::to_string(line), TopStrip(kItemHeight, 90 + static_cast<float>(line) * (kItemHeight + 20)));
      PlaceMarketItem(*row, set, setData.items[static_cast<size_t>(i)], i);
    }
    market.allMarketSets.emplace_back(&set);
  }
  market.contentContainer = &content;
  // Hidden only after everything is built, so the market stays out of sight until it is opened.
  content.SetActive(false);
  return &market;
}

// Places each window before its button, because the button's callback needs the manager. The two
// entries are independent: if one window's data is missing, only that button is left out.
void PlaceRewardsHomeEntries(GameObject& canvas, GameObject& homeScreen) {
  if (UIMarketManager* market = PlaceGemMarket(canvas)) {
    Button& open = MakeButton(homeScreen, "MarketBtn", "", Anchored(anchor::Left, 200, 120, 30, 160),
                              Call(*market, &UIMarketManager::OpenWindow), {.sprite = "button_blue"});
    MakeImage(open.gameObject(), "Icon", Anchored(anchor::Left, 70, 70, 12, 0), "gem");
    Label(open.gameObject(), "Name", "MARKET", FillInsets(84, 8, 0, 0), {.size = 34, .color = kDarkLabel, .bold = true});
  }
  if (UIChanceWheelManager* wheel = PlaceChanceWheel(canvas)) {
    Button& open = MakeButton(homeScreen, "WheelBtn", "", Anchored(anchor::Right, 180, 120, -30, 320),
                              Call(*wheel, &UIChanceWheelManager::OpenWindow), {.sprite = "button_yellow"});
    MakeImage(open.gameObject(), "Icon", Anchored(anchor::Left, 76, 76, 10, 0), "wheel");
    Label(open.gameObject(), "Name", "SPIN", FillInsets(86, 6, 0, 0), {.size = 36, .color = kDarkLabel, .bold = true});
  }
}
