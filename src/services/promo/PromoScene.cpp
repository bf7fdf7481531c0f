#include "services/promo/PromoScene.h"

#include "core/EventWiring.h"
#include "core/UiPalette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"
#include "hud/RunEndScene.h"
#include "progression/SOUpgradeDatabase.h"
#include "services/promo/AdCursor.h"
#include "services/promo/AdGameplayInputListener.h"
#include "services/promo/UIAdPlayerCoinText.h"
#include "services/promo/UIAdUpgradeBtn.h"
#include "services/promo/UIAdUpgradeManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;

// The upgrades the mock button raises on camera: the first two of the offense column.
constexpr const char* kFilmedUpgrades[] = {"OFF001", "OFF002"};
constexpr const char* kRunCoinCounter = "RunCanvas/RunScreen/TopRow/CoinTextBox";

}  // namespace

UIAdUpgradeManager& PlacePromoKit(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  // Coins from the shortcut and prices of the mock button go through the run wallet's own income.
  const auto coinGain = GameEvent::Get(engine, "onGameplayCoinGain");

  GameObject& cursor = scene.CreateObject("PromoCursor");
  auto& pointer = cursor.AddComponent<AdCursor>();
  pointer._theRenderer = &cursor.AddComponent<engine::SpriteRenderer>(pointer.notClickedSprite, Color::White(), 200);

  GameObject& canvas = MakeCanvas(scene, "PromoCanvas", {.sortOrder = 40});
  auto& input = scene.CreateObject("PromoInput").AddComponent<AdGameplayInputListener>();
  input.onPlayerCoinAdd = coinGain;
  // Below the run screen's speed control and offers, so it covers none of them.
  input.bossHPSlider = &MakeSlider(canvas, "BossHP", Anchored(anchor::Top, 700, 40, 0, -790),
                                   {.value = 1, .fill = "white", .fillColor = {0.9f, 0.2f, 0.25f, 1}});
  // The filmed coin label takes the place of the run's own coin counter, which makes way for it:
  // one coin count on screen, and the coins of fallen enemies still fly to that spot.
  if (GameObject* runCoins = scene.FindPath(kRunCoinCounter)) runCoins->SetActive(false);
  auto& coins = canvas.AddComponent<UIAdPlayerCoinText>();
  const RectDef counterRect = Anchored(anchor::TopLeft, 330, 100, 195, -35);
  Panel(canvas, "CoinsBack", counterRect, kBarShade, "panel_solid");
  coins.coinText = &Label(canvas, "Coins", "<sprite name=coin> 0", counterRect, {.size = 52, .bold = true});
  Wire(canvas, "onPlayerCoinChanged", &coins, &UIAdPlayerCoinText::OnPlayerCoinChanged);

  GameObject& upgradeRoot = MakeCanvas(scene, "PromoUpgradeCanvas", {.sortOrder = 41});
  auto& manager = upgradeRoot.AddComponent<UIAdUpgradeManager>();
  manager.upgradeCanvas = upgradeRoot.GetComponent<Canvas>();
  GameObject& panel = Panel(upgradeRoot, "Panel", Anchored(anchor::Bottom, 600, 260, 0, 420), Color::White(), "panel");
  auto& mock = panel.AddComponent<UIAdUpgradeBtn>();
  Button& button = MakeButton(panel, "UpgradeBtn", "", Centered(520, 200), {},
                              {.sprite = "button_green"});
  const engine::Ref<UIAdUpgradeBtn> ref = &mock;
  button.onClick.AddFn(&button, [ref] {
    if (UIAdUpgradeBtn* m = ref.Get()) m->UpgradeClicked();
  });
  mock.upgradeBtn = &button;
  mock.levelText =
      &Label(button.gameObject(), "Level", "LVL 1", TopStrip(90, 10), {.size = 52, .color = kDarkLabel, .bold = true});
  mock.costText =
      &Label(button.gameObject(), "Cost", "", BottomStrip(80, 14), {.size = 46, .color = kDarkLabel, .bold = true});
  mock.onPlayerCoinRemove = coinGain;
  if (auto database = SOUpgradeDatabase::Loaded())
    for (const char* id : kFilmedUpgrades)
      if (auto upgrade = database->GetUpgradeByID(id)) mock.allConnectedUpgrade.push_back(upgrade);
  manager.isUpgrading = true;
  return manager;
}

void RegisterPromoScene(engine::Engine& engine) {
  engine.RegisterScene("PromoScene", [](engine::Scene& scene) {
    BuildRunScene(scene);
    PlacePromoKit(scene);
  });
}
