/*
 * Assembles the run scenes from the battle, the cards, the run screen, the upgrade panel, the
 * offers and the game-over screen. BuildRunScene calls the builders in an order that lets later
 * ones use the objects earlier ones return. The game-over screen is built hidden, with its texts
 * and bonus button stored in UIGameOverScreen, and the tower's death shows it. The register
 * functions only store builders, which do this work when the engine runs them for a scene.
 */
#include "hud/RunEndScene.h"

#include "battle/CharacterInventory.h"
#include "battle/GameplayManager.h"
#include "battle/SideAssetsScene.h"
#include "cards/GameplayCardsManager.h"
#include "core/EventWiring.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "hud/RunOffersScene.h"
#include "hud/RunScreenScene.h"
#include "hud/Tutorial1Godmode.h"
#include "hud/UIGameOverScreen.h"
#include "hud/UIRunScreen.h"
#include "hud/UpgradePanelScene.h"
#include "services/RewardedAdContainer.h"

namespace {

using namespace ui_palette;
using ui_click::Call;

// Higher than the run screen's canvas order of 10, so the game-over screen covers the run screen.
constexpr int kGameOverSortOrder = 50;

}  // namespace

UIGameOverScreen& PlaceGameOverScreen(engine::Scene& scene) {
  using namespace engine::ui;
  using engine::GameObject;
  GameObject& canvas = MakeCanvas(scene, "GameOverCanvas", {.sortOrder = kGameOverSortOrder});
  GameObject& root = Node(canvas, "GameOver", Fill());
  auto& screen = root.AddComponent<UIGameOverScreen>();
  // Black at 72% opacity over the full canvas; it is created before the panel so that it lies
  // behind it.
  Panel(root, "Shade", Fill(), {0.0f, 0.0f, 0.0f, 0.72f}, "white");
  GameObject& panel = Panel(root, "Panel", Centered(920, 1320, 0, 40), engine::Color::White(), "panel");
  AddWindowAnimator(panel, {.defaultState = "open", .closeEndEvent = ""});

  Label(panel, "Title", "GAME OVER", TopStrip(150, 50), {.size = 104, .color = {1.0f, 0.35f, 0.3f, 1}, .bold = true});
  // The texts given here are placeholders: SetScreen replaces the tier, stage, best and ruby
  // values before the player sees them.
  screen.difficultyTierText =
      &Label(panel, "TierText", "Tier 1", TopStrip(80, 200), {.size = 54, .color = kGold, .bold = true});

  Label(panel, "StageCaption", "Stage reached", TopStrip(60, 310), {.size = 40, .color = kMuted});
  screen.stageReachedText = &Label(panel, "StageText", "Stage 1", TopStrip(90, 370), {.size = 72, .bold = true});
  Label(panel, "HighestCaption", "Best on this tier", TopStrip(60, 490), {.size = 40, .color = kMuted});
  screen.highestStageText = &Label(panel, "HighestText", "Stage 1", TopStrip(80, 550), {.size = 60});
  Label(panel, "RubiesCaption", "Rubies earned", TopStrip(60, 660), {.size = 40, .color = kMuted});
  screen.rubiesGainedText = &Label(panel, "RubiesText", "<sprite=2> 0", TopStrip(100, 720),
                                   {.size = 76, .color = {1.0f, 0.55f, 0.6f, 1}, .bold = true});

  // The button is made without a click action because its offer does not exist yet. A tap then
  // goes from onClick to the offer, and from the offer's reward events to RewardRubyAdBonus.
  Button& bonus = MakeButton(panel, "BonusBtn", "<sprite=2> +50% bonus", Centered(640, 130, 0, -250), {},
                             {.sprite = "button_yellow", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  // The bonus is a reward offer: the offer pays the screen's bonus.
  auto& offer = bonus.gameObject().AddComponent<RewardedAdContainer>();
  offer.displayType = AdDisplayType::NoGem;
  offer.onRewardEvents.Add(&screen, &UIGameOverScreen::RewardRubyAdBonus);
  bonus.onClick.Add(&offer, &RewardedAdContainer::OnWatchAdBtnClicked);
  // The screen keeps the button's object so that SetScreen can show it for a new result and
  // RewardRubyAdBonus can hide it once the bonus is taken.
  screen.rubyBonusOffer = &bonus.gameObject();
  MakeButton(panel, "RetryBtn", "Retry", Anchored(anchor::Bottom, 380, 140, -210, 70),
             Call(screen, &UIGameOverScreen::RetryBtnClicked),
             {.sprite = "button_green", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  MakeButton(panel, "HomeBtn", "Home", Anchored(anchor::Bottom, 380, 140, 210, 70),
             Call(screen, &UIGameOverScreen::HomeBtnClicked),
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});

  // The listener sits on the canvas, which stays active while the screen waits hidden.
  Wire(canvas, "onTowerDeath", &screen, &UIGameOverScreen::SetScreen);
  root.SetActive(false);
  return screen;
}

// Builds the scene for all three run scenes, so a change here reaches the tutorials as well. The
// references to the gameplay manager, the stage text host and the inventory are dereferenced
// without a test: BuildGameplayScene has to have set them.
GameplaySceneObjects BuildRunScene(engine::Scene& scene, const GameplaySceneDef& def) {
  const GameplaySceneObjects objects = BuildGameplayScene(scene, def);
  PlaceGameplayCards(scene, *objects.runLoop.gameplayManager.Get());
  // The run screen over the field, its upgrade panel, then the game-over screen on the tower's death.
  const RunScreenObjects runScreen = PlaceRunScreen(scene, *objects.runLoop.stageTextHost.Get());
  // Coins of fallen enemies fly to the coin counter.
  const UITopRowManager* topRow = runScreen.topRow.Get();
  // Stays null when the run screen has no top row or no coin text; the spawner then gets a null
  // target instead of the counter's object.
  const engine::ui::Text* coinText = topRow ? topRow->playerCoinText.Get() : nullptr;
  PlaceItemSpawner(scene, coinText ? &coinText->gameObject() : nullptr);
  PlaceUpgradePanel(scene, runScreen, *objects.runLoop.inventory.Get());
  PlaceRunOffers(scene, runScreen, *objects.runLoop.inventory.Get());
  // The screen finds its data through the singletons when it is shown, so the reference returned
  // here is not needed.
  PlaceGameOverScreen(scene);
  return objects;
}

void RegisterGameplayScene(engine::Engine& engine, GameplaySceneDef def) {
  // The definition is captured by value because the builder runs after this function has returned
  // and its parameter is gone.
  engine.RegisterScene("GameplayScene", [def](engine::Scene& scene) { BuildRunScene(scene, def); });
}

void RegisterTutorialScenes(engine::Engine& engine, GameplaySceneDef def) {
  engine.RegisterScene("TutorialScene1", [def](engine::Scene& scene) {
    const GameplaySceneObjects objects = BuildRunScene(scene, def);
    // The guard is an object of this scene alone, so the healing does not carry over into
    // TutorialScene2, which is built like the gameplay scene. It needs the tower from the returned
    // objects, so it is added after the build.
    auto& guard = scene.CreateObject("Tutorial1Godmode").AddComponent<Tutorial1Godmode>();
    guard.characterDefense = objects.tower;
  });
  engine.RegisterScene("TutorialScene2", [def](engine::Scene& scene) { BuildRunScene(scene, def); });
}
