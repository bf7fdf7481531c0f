/*
 * Adds the speed control and the two reward offers to the run screen. A tap on an offer goes to
 * its RewardedAdContainer, whose reward events call the reward component on the same button. That
 * component holds a shared event, which the inventory answers for rubies and the speed changer for
 * game speed. Both offers start hidden and are handed to UIGameplayManager as a list. At the end
 * the control and the offers are moved beneath the in-run panels.
 */
#include "hud/RunOffersScene.h"

#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIGameplayManager.h"
#include "hud/UITimescaleChanger.h"
#include "progression/SOResearchDatabase.h"
#include "services/RewardedAdContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

constexpr const char* kGameSpeedResearchID = "RES-MAIN-GAME-SPEED";

// Makes an offer button that starts hidden and has no reward yet: the caller adds one to
// onRewardEvents, or a completed offer would have nothing to call.
RewardedAdContainer& Offer(GameObject& parent, const char* name, const char* text, float y) {
  Button& button = MakeButton(parent, name, text, Anchored(anchor::Top, 380, 110, 0, y), {},
                              {.sprite = "button_yellow", .label = {.size = 40, .color = kDarkLabel, .bold = true}});
  auto& offer = button.gameObject().AddComponent<RewardedAdContainer>();
  offer.displayType = AdDisplayType::NoGem;
  button.onClick.Add(&offer, &RewardedAdContainer::OnWatchAdBtnClicked);
  button.gameObject().SetActive(false);
  return offer;
}

}  // namespace

RunOfferObjects PlaceRunOffers(engine::Scene& scene, const RunScreenObjects& runScreen, CharacterInventory& inventory) {
  engine::Engine& engine = scene.GetEngine();
  // The panels' parent is the "RunScreen" node, so what is placed here becomes a sibling of the
  // panels, as the reordering below requires. The panel root has to be set and have a parent,
  // since neither is tested.
  GameObject& root = *runScreen.panelRoot.Get()->Parent();

  // Speed control on the right under the tower panel, clear of the boost icons on the left.
  GameObject& control = Panel(root, "SpeedControl", Anchored(anchor::TopRight, 500, 110, -30, -385), kBarShade,
                              "panel_solid");
  auto& speed = control.AddComponent<UITimescaleChanger>();
  // Without the database asset gameSpeedResearch keeps its initial value, and the control is still
  // built.
  if (auto database = engine.assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId))
    speed.gameSpeedResearch = database->GetResearchByID(kGameSpeedResearchID);
  // Across the 500 wide control, the slower button takes 10 to 100, the text 115 to 285, the
  // faster button 300 to 390 and the pause button 400 to 490. A wider element has to move its
  // neighbours.
  MakeButton(control, "SlowerBtn", "-", Anchored(anchor::Left, 90, 90, 10, 0),
             Call(speed, &UITimescaleChanger::DecreaseTimescale),
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  // A gap on both sides of the speed, so "1.5x" and "PAUSED" keep clear of the buttons.
  speed.timescaleText = &Label(control, "SpeedText", "1x", Anchored(anchor::Left, 170, 90, 115, 0),
                               {.size = 44, .bold = true});
  MakeButton(control, "FasterBtn", "+", Anchored(anchor::Left, 90, 90, 300, 0),
             Call(speed, &UITimescaleChanger::IncreaseTimescale),
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  MakeButton(control, "PauseBtn", "II", Anchored(anchor::Right, 90, 90, -10, 0),
             Call(speed, &UITimescaleChanger::TogglePause),
             {.sprite = "button_yellow", .label = {.size = 44, .color = kDarkLabel, .bold = true}});

  // The offers, under the speed control; each pays through its reward list at once.
  GameObject& offers = Node(root, "Offers", Anchored(anchor::TopRight, 400, 260, -30, -510));
  auto& manager = offers.AddComponent<UIGameplayManager>();
  // Both offers use y = 0 and so share one spot; they would overlap if shown together.
  RewardedAdContainer& rubyOffer = Offer(offers, "RubyOfferBtn", "<sprite=2> x2 RUBIES", 0);
  auto& rubyReward = rubyOffer.gameObject().AddComponent<UIAdFor2xRubyBtn>();
  // The run screen's ruby boost icon listens to the same event, so one reward starts both the
  // boost and its countdown. The speed offer's event below is shared with the speed icon in the
  // same way.
  rubyReward.on2xRubyAdBuff = GameEvent::Get(engine, "on2xRubyAdBuff");
  rubyOffer.onRewardEvents.Add(&rubyReward, &UIAdFor2xRubyBtn::RewardBuff);
  RewardedAdContainer& speedOffer = Offer(offers, "SpeedOfferBtn", "SPEED x1.5", 0);
  auto& speedReward = speedOffer.gameObject().AddComponent<UIAdForGameSpeedBtn>();
  speedReward.onTempDoubleSpeed = GameEvent::Get(engine, "onTempDoubleSpeed");
  speedOffer.onRewardEvents.Add(&speedReward, &UIAdForGameSpeedBtn::RewardDoubleSpeed);
  manager.allRewardedAdContainers = {&rubyOffer, &speedOffer};
  // The speed changer gets the speed offer's button, while the ruby offer is hidden by the
  // function added below.
  speed.timeScaleAdBtn = &speedOffer.gameObject();

  // Taken offers hide at once; the boosts' answers live on the always-on parents.
  rubyOffer.onRewardEvents.AddFn(&rubyOffer, [r = engine::Ref<RewardedAdContainer>(&rubyOffer)] {
    if (auto* o = r.Get()) o->gameObject().SetActive(false);
  });
  // Under the in-run panels: an open panel covers the field, its offers and the speed control too.
  const int panelsIndex = runScreen.panelRoot.Get()->SiblingIndex();
  control.SetSiblingIndex(panelsIndex);
  offers.SetSiblingIndex(panelsIndex);

  Wire(offers, "on2xRubyAdBuff", &inventory, &CharacterInventory::StartTemp2xRubyBoost);
  Wire(control, "onTempDoubleSpeed", &speed, &UITimescaleChanger::StartDoubleSpeed);
  return {.speed = &speed, .offers = &manager};
}
