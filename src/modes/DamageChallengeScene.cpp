/*
 * Assembles the damage challenge from a side-mode battle, a boss, a damage tracker and a canvas.
 * The tracker holds the boss, the tower and the damage event; two texts listen to that event, one
 * in the live bar and one in the end panel. The tower's death event opens the end panel. Objects
 * are placed in the order in which later ones refer to them.
 */
#include "modes/DamageChallengeScene.h"

#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/PopupFrame.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DamageChallengeData.h"
#include "modes/DungeonScenes.h"
#include "modes/UIDamageChallengeGameOverManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
constexpr int kChallengeCanvasOrder = 50;

// The component sits on the label's own object and writes to that label. The text reads "0" until
// the first damage event arrives.
UIDamageDealtText& PlaceDamageText(GameObject& parent, const char* name, const RectDef& rect, float size) {
  Text& label = Label(parent, name, "0", rect, {.size = size, .bold = true});
  auto& text = label.gameObject().AddComponent<UIDamageDealtText>();
  text.damageDealtText = &label;
  return text;
}

// The return value is the manager, so the panel's damage text goes back through `panelDamage` for
// the caller to wire.
UIDamageChallengeGameOverManager& PlaceGameOver(GameObject& canvas, engine::Ref<UIDamageDealtText>& panelDamage) {
  GameObject& root = Node(canvas, "GameOver", Fill());
  auto& gameOver = root.AddComponent<UIDamageChallengeGameOverManager>();
  // The names given here replace the usual frame names, which makes the path "GameOver/Panel/Box".
  const PopupFrame frame =
      PlacePopupFrame(root, {.panel = Centered(900, 900), .shade = 0.7f, .content = "Panel", .panelName = "Box"});
  GameObject& content = frame.content;
  GameObject& panel = frame.panel;
  Label(panel, "Title", "CHALLENGE OVER", TopStrip(120, 50), {.size = 80, .color = kGold, .bold = true});
  Label(panel, "DamageTitle", "DAMAGE DEALT", TopStrip(60, 200), {.size = 40, .color = kMuted});
  panelDamage = &PlaceDamageText(panel, "Damage", TopStrip(110, 260), 84);
  Label(panel, "PreviousBestTitle", "PREVIOUS BEST", TopStrip(60, 410), {.size = 40, .color = kMuted});
  gameOver.previousHighestDamageText = &Label(panel, "PreviousBest", "0", TopStrip(90, 470), {.size = 64, .bold = true});
  MakeButton(panel, "HomeBtn", "Home", Anchored(anchor::Bottom, 420, 140, 0, 60),
             ui_click::Call(gameOver, &UIDamageChallengeGameOverManager::HomeBtnClicked),
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  gameOver.panel = &content;
  // Hides just the content; the root that carries the manager stays active.
  content.SetActive(false);
  return gameOver;
}

}  // namespace

DamageChallengeSceneObjects BuildDamageChallengeScene(engine::Scene& scene, const GameplaySceneDef& def) {
  DamageChallengeSceneObjects out;
  // Comes first because the tracker below needs the battle's tower.
  out.battle = PlaceSideModeBattle(scene, def);
  engine::Engine& e = scene.GetEngine();

  // The attempt counts damage, not coins: no coin counter, so no coin text either.
  DamageChallengeBossEnemy& boss = PlaceBoss(scene, {.payoutText = false});
  // The table has to be in place before the boss's first frame, when its stats are read. If the
  // asset is not found, the table stays null and SetStats returns without changing anything.
  if (auto data = e.assets().Find<SODamageChallengeDatabase>(SODamageChallengeDatabase::kAssetId))
    boss.bossChallengeDatabase = data->challengeBoss;
  out.boss = &boss;

  auto& tracker = scene.CreateObject("DamageTracker").AddComponent<DamageChallengeDamageTracker>();
  tracker.boss = &boss;
  tracker.tower = out.battle.tower;
  // Fetched by name from the engine, and the same event object is passed to Wire below.
  tracker.onDamageDealtChanged = GameEvent::Get(e, "onDamageDealtChanged");
  out.tracker = &tracker;

  GameObject& canvas = MakeCanvas(scene, "ChallengeCanvas", {.sortOrder = kChallengeCanvasOrder});
  GameObject& bar = Panel(canvas, "DamageBar", Anchored(anchor::Top, 1000, 170, 0, -20), Color::White(), "panel_dark");
  Label(bar, "Title", "DAMAGE DEALT", Anchored(anchor::Top, 940, 60, 0, -8), {.size = 40, .color = kGold, .bold = true});
  UIDamageDealtText& live = PlaceDamageText(bar, "Damage", Anchored(anchor::Bottom, 940, 90, 0, 12), 70);
  engine::Ref<UIDamageDealtText> panelDamage;
  // Must run before the wiring, since it fills `panelDamage`, which is added there as the second
  // listener.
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
  // The definition is captured by value, so the builder can run after this function has returned.
  engine.RegisterScene(kDamageChallengeScene, [def](engine::Scene& scene) { BuildDamageChallengeScene(scene, def); });
}
