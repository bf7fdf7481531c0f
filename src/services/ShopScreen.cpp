/*
 * Builds the shop screen in one pass: a card for the daily ad gems and one for the offerwall, with
 * their components joined by shared events. A press on the daily button goes through
 * RewardedAdContainer to UIDailyGemAd::RewardGems, which fires the gem event and has the shop
 * count the watch. The offerwall script fires a gem event of its own. Both gem events are wired to
 * the same wallet method, so neither card changes the player's gems directly. The shop's events
 * must be set before the daily card copies them.
 */
#include "services/ShopScreen.h"

#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "services/RewardedAdContainer.h"
#include "services/UIDailyGemAd.h"
#include "services/UIOfferwallScript.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;

// Feeds the card's text, the ad container and the amount paid, so the three cannot drift apart.
constexpr int kDailyGems = 10;

// The wallet's gem grant answers the gem events of the shop's rewards.
void WireGemGrant(GameObject& host, const char* eventName) {
  // The wallet is looked up once, at placement: with no player or wallet at that moment, nothing
  // is wired to the event.
  PlayerManager* player = PlayerManager::instance.Get();
  PlayerCurrencyManager* wallet = player ? player->playerCurrencyManager.Get() : nullptr;
  if (wallet) Wire(host, eventName, wallet, &PlayerCurrencyManager::OnGemsRewarded);
}

}  // namespace

UIShopManager& PlaceShopScreen(GameObject& screen) {
  engine::Engine& engine = screen.GetEngine();
  auto& shop = screen.AddComponent<UIShopManager>();
  shop.onGemsPurchased = GameEvent::Get(engine, "onShopGemsRewarded");
  shop.onRewardReceived = GameEvent::Get(engine, kRewardPopupEvent);
  WireGemGrant(screen, "onShopGemsRewarded");

  Label(screen, "Title", "SHOP", TopStrip(120, 30), {.size = 84, .color = kGold, .bold = true});

  // The daily free gems.
  GameObject& daily = Panel(screen, "DailyGems", Anchored(anchor::Top, 960, 330, 0, -190), kCardShade, "panel_dark");
  MakeImage(daily, "Icon", Anchored(anchor::Left, 180, 180, 40, 0), "gem");
  Label(daily, "Heading", "DAILY FREE GEMS", Anchored(anchor::TopLeft, 640, 80, 250, -40),
        {.size = 52, .hAlign = HAlign::Left, .bold = true});
  Label(daily, "Text", std::to_string(kDailyGems) + " gems, twice a day", Anchored(anchor::TopLeft, 640, 60, 250, -125),
        {.size = 38, .color = kMuted, .hAlign = HAlign::Left});
  auto& gemAd = daily.AddComponent<UIDailyGemAd>();
  gemAd.shopManager = &shop;
  gemAd.gemCount = kDailyGems;
  gemAd.onGemReward = shop.onGemsPurchased;
  gemAd.onRewardReceived = shop.onRewardReceived;
  // The label is only a starting text: CheckDailyAdsWatched rewrites it from the count of watched
  // ads.
  Button& gemBtn = MakeButton(daily, "DailyGemAdBtn", "FREE 2/2", Anchored(anchor::BottomRight, 330, 110, -40, 30), {},
                              {.sprite = "button_green", .label = {.size = 46, .color = kDarkLabel, .bold = true}});
  auto& gemOffer = gemBtn.gameObject().AddComponent<RewardedAdContainer>();
  gemOffer.gemsToReward = kDailyGems;
  gemOffer.onRewardEvents.Add(&gemAd, &UIDailyGemAd::RewardGems);
  gemBtn.onClick.Add(&gemOffer, &RewardedAdContainer::OnWatchAdBtnClicked);
  GameObject& dot = Panel(gemBtn.gameObject(), "Dot", Anchored(anchor::TopRight, 40, 40, 10, 10), {1.0f, 0.25f, 0.25f, 1},
                          "circle");
  // CheckDailyAdsWatched works through these two: it locks and relabels the button and hides the
  // dot once both offers are taken, and passes over either one while it is unset.
  shop.dailyGemAdBtn = &gemBtn;
  shop.dailyGemNotificationDot = &dot;

  // The offerwall entry; its balance poll runs while the shop is open.
  GameObject& wall = Panel(screen, "Offerwall", Anchored(anchor::Top, 960, 330, 0, -560), kCardShade, "panel_dark");
  MakeImage(wall, "Icon", Anchored(anchor::Left, 180, 180, 40, 0), "star_empty");
  Label(wall, "Heading", "EARN GEMS", Anchored(anchor::TopLeft, 640, 80, 250, -40),
        {.size = 52, .hAlign = HAlign::Left, .bold = true});
  Label(wall, "Text", "Complete offers for gems", Anchored(anchor::TopLeft, 640, 60, 250, -125),
        {.size = 38, .color = kMuted, .hAlign = HAlign::Left});
  auto& offerwall = wall.AddComponent<UIOfferwallScript>();
  offerwall.onGemReward = GameEvent::Get(engine, "onOfferwallGemReward");
  offerwall.onMessageShow = GameEvent::Get(engine, kMessageShowEvent);
  // The name must match the event given to offerwall.onGemReward, or the earnings would fire
  // without this wallet grant answering.
  WireGemGrant(wall, "onOfferwallGemReward");
  Button& wallBtn = MakeButton(wall, "OfferwallBtn", "OPEN", Anchored(anchor::BottomRight, 330, 110, -40, 30), {},
                               {.sprite = "button_blue", .label = {.size = 46, .color = kDarkLabel, .bold = true}});
  wallBtn.onClick.Add(&offerwall, &UIOfferwallScript::OfferwallOpen);
  return shop;
}
