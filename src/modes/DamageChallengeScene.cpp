#include "modes/DamageChallengeScene.h"

#include <functional>

#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/SharedFrameScene.h"
#include "engine/ui/UIBuild.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DamageChallengeData.h"
#include "modes/DungeonScenes.h"
#include "modes/UIDamageChallengeGameOverManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;

constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kMuted{0.72f, 0.77f, 0.92f, 1.0f};
constexpr Color kDarkLabel{0.08f, 0.09f, 0.16f, 1.0f};
constexpr int kChallengeCanvasOrder = 50;

UIDamageDealtText& PlaceDamageText(GameObject& parent, const char* name, const RectDef& rect, float size) {
  Text& label = Label(parent, name, "0", rect, {.size = size, .bold = true});
  auto& text = label.gameObject().AddComponent<UIDamageDealtText>();
  text.damageDealtText = &label;
  return text;
}

UIDamageChallengeGameOverManager& PlaceGameOver(GameObject& canvas, engine::Ref<UIDamageDealtText>& panelDamage) {
  GameObject& root = Node(canvas, "GameOver", Fill());
  auto& gameOver = root.AddComponent<UIDamageChallengeGameOverManager>();
  GameObject& content = Node(root, "Panel", Fill());
  Panel(content, "Shade", Fill(), {0, 0, 0, 0.7f}, "white");
  GameObject& panel = Panel(content, "Box", Centered(900, 900), Color::White(), "panel");
  Label(panel, "Title", "CHALLENGE OVER", TopStrip(120, 50), {.size = 80, .color = kGold, .bold = true});
  Label(panel, "DamageTitle", "DAMAGE DEALT", TopStrip(60, 200), {.size = 40, .color = kMuted});
  panelDamage = &PlaceDamageText(panel, "Damage", TopStrip(110, 260), 84);
  Label(panel, "PreviousBestTitle", "PREVIOUS BEST", TopStrip(60, 410), {.size = 40, .color = kMuted});
  gameOver.previousHighestDamageText = &Label(panel, "PreviousBest", "0", TopStrip(90, 470), {.size = 64, .bold = true});
  const engine::Ref<UIDamageChallengeGameOverManager> ref = &gameOver;
  MakeButton(panel, "HomeBtn", "Home", Anchored(anchor::Bottom, 420, 140, 0, 60),
             [ref] {
               PlayUISound("Click");
               if (UIDamageChallengeGameOverManager* g = ref.Get()) g->HomeBtnClicked();
             },
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  gameOver.panel = &content;
  content.SetActive(false);
  return gameOver;
}

}  // namespace

DamageChallengeSceneObjects BuildDamageChallengeScene(engine::Scene& scene, const GameplaySceneDef& def) {
  GameplaySceneDef battleDef = def;
  battleDef.stageLoop = false;
  DamageChallengeSceneObjects out;
  out.battle = BuildGameplayScene(scene, battleDef);
  PlaceSideModeWallet(scene);
  engine::Engine& e = scene.GetEngine();

  DamageChallengeBossEnemy& boss = PlaceBoss(scene);
  if (auto data = e.assets().Find<SODamageChallengeDatabase>(SODamageChallengeDatabase::kAssetId))
    boss.bossChallengeDatabase = data->challengeBoss;
  out.boss = &boss;

  auto& tracker = scene.CreateObject("DamageTracker").AddComponent<DamageChallengeDamageTracker>();
  tracker.boss = &boss;
  tracker.tower = out.battle.tower;
  tracker.onDamageDealtChanged = GameEvent::Get(e, "onDamageDealtChanged");
  out.tracker = &tracker;

  GameObject& canvas = MakeCanvas(scene, "ChallengeCanvas", {.sortOrder = kChallengeCanvasOrder});
  GameObject& bar = Panel(canvas, "DamageBar", Anchored(anchor::Top, 1000, 170, 0, -20), Color::White(), "panel_dark");
  Label(bar, "Title", "DAMAGE DEALT", Anchored(anchor::Top, 940, 60, 0, -8), {.size = 40, .color = kGold, .bold = true});
  UIDamageDealtText& live = PlaceDamageText(bar, "Damage", Anchored(anchor::Bottom, 940, 90, 0, 12), 70);
  engine::Ref<UIDamageDealtText> panelDamage;
  UIDamageChallengeGameOverManager& gameOver = PlaceGameOver(canvas, panelDamage);
  gameOver.damageTracker = &tracker;
  out.gameOver = &gameOver;
  // The listeners sit on the canvas, which stays active while the end panel waits hidden.
  Wire(canvas, tracker.onDamageDealtChanged, &live, &UIDamageDealtText::OnDamageDealtChanged)
      .response.Add(panelDamage.Get(), &UIDamageDealtText::OnDamageDealtChanged);
  Wire(canvas, "onTowerDeath", &gameOver, &UIDamageChallengeGameOverManager::SetScreen);
  return out;
}

void RegisterDamageChallengeScene(engine::Engine& engine, GameplaySceneDef def) {
  engine.RegisterScene(kDamageChallengeScene, [def](engine::Scene& scene) { BuildDamageChallengeScene(scene, def); });
}
