/*
 * Builds the two dungeon battle scenes and the dungeon screen of the home scene from engine
 * objects, and connects them by events. Each scene builder first places the shared battle with its
 * wallet, then the foe, then a canvas with the foe's health bar and the end popups, and wires the
 * events to those popups last, since the wiring needs both ends to exist. Dungeon names and level
 * tables come from the asset registry, so the dungeon data has to be registered before a scene is
 * built; a missing asset leaves a fallback title or an empty table. The dungeon screen is built
 * once, starts hidden, and is shown and hidden by buttons that share one reference to it.
 */
#include "modes/DungeonScenes.h"

#include <functional>

#include "battle/BattleLayers.h"
#include "battle/CharacterInventory.h"
#include "battle/UnitBody.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "core/UiRefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DungeonData.h"
#include "modes/EnemyFactoryManager.h"
#include "modes/UIBossChallengePopups.h"
#include "modes/UIDungeonManager.h"
#include "rewards/UIPlayerRewardContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;
using ui_refs::SetShown;

constexpr int kDungeonCanvasOrder = 50;
constexpr engine::Vec2 kBossStart{0.0f, 7.0f};
constexpr engine::Vec2 kFactoryPos{0.0f, 9.5f};
// The spawn point lies 0.6 below the factory's centre, less than half of the 1.6 height here, so
// minions sent there end up inside the box. Check that distance again when the size or either
// position changes.
constexpr engine::Vec2 kFactorySize{5.0f, 1.6f};
constexpr engine::Vec2 kFactorySpawnPos{0.0f, 8.9f};  // at the barrier's foot: minions walking here touch it

// Picks the first dungeon in list order whose scene ID has the same text as the name, so a second
// dungeon on the same scene would not be found here. Returns null when the list is not registered
// or no dungeon uses the scene; the builders then show a fixed title and hand the null on to the
// popups.
std::shared_ptr<SODungeonDatabase> DungeonOfScene(engine::Engine& engine, const char* sceneName) {
  if (auto list = engine.assets().Find<SODungeonList>(SODungeonList::kAssetId))
    for (const auto& dungeon : list->allDungeons)
      if (dungeon->dungeonSceneID == sceneName) return dungeon;
  return nullptr;
}

// The root panel carries both the reward component and the image it uses as its background. The
// icon takes 20 to 130 from the left edge, so the title's left inset of 140 keeps the two 10
// apart.
UIPlayerRewardContainer& PlaceReward(GameObject& parent, const RectDef& rect) {
  GameObject& root = Panel(parent, "Reward", rect, Color::White(), "panel_light");
  auto& reward = root.AddComponent<UIPlayerRewardContainer>();
  reward.rewardBackground = root.GetComponent<Image>();
  reward.rewardIcon = &MakeImage(root, "Icon", Anchored(anchor::Left, 110, 110, 20, 0), "gem");
  reward.rewardTitle = &Label(root, "Title", "", FillInsets(140, 16, 0, 0), {.size = 44, .color = kDarkLabel, .hAlign = HAlign::Left, .bold = true});
  return reward;
}

// Content/Panel with a title, a text and a Home button; returns the panel.
template <class Popup>
GameObject& PlaceEndPopup(GameObject& canvas, Popup& popup, const char* title, Color titleColor) {
  // Popup can be any type with a bossDefeatedText field and an OnHomeButtonClicked method. Despite
  // its name, that text field is filled in for the defeat popup too, and for both popups of the
  // factory war.
  auto [content, panel] = PlacePopupFrame(popup.gameObject(), {.panel = Centered(900, 900), .shade = 0.7f});
  Label(panel, "Title", title, TopStrip(120, 50), {.size = 90, .color = titleColor, .bold = true});
  popup.bossDefeatedText = &Label(panel, "Text", "", TopStrip(160, 170), {.size = 50, .bold = true});
  MakeButton(panel, "HomeBtn", "Home", Anchored(anchor::Bottom, 420, 140, 0, 60), Call(popup, &Popup::OnHomeButtonClicked),
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  // Hands the popup the content and panel made above, so it has to follow PlacePopupFrame.
  BindPopupFrame(popup, {content, panel});
  (void)canvas;
  return panel;
}

// Both popups get the same dungeon, which may be null, and a reference to each other, so the links
// can only be set once both exist. The builders wire their events to out.victory and out.defeat,
// so this must run before any of that wiring.
void PlaceEndPopups(GameObject& canvas, const std::shared_ptr<SODungeonDatabase>& dungeon, DungeonSceneObjects& out) {
  GameObject& victoryRoot = Node(canvas, "VictoryPopup", Fill());
  auto& victory = victoryRoot.AddComponent<UIBossChallengeVictoryPopup>();
  victory.dungeonDatabase = dungeon;
  GameObject& panel = PlaceEndPopup(canvas, victory, "VICTORY!", kGold);
  Label(panel, "RewardCaption", "Reward", TopStrip(50, 350), {.size = 40, .color = kMuted});
  // Measured from the top of the 900-high panel, the text ends at 330, the caption takes 350 to
  // 400, this box 410 to 560 (its centre is 35 below the middle at 450) and the Home button 700 to
  // 840.
  victory.rewardContainer = &PlaceReward(panel, Centered(520, 150, 0, -35));

  GameObject& defeatRoot = Node(canvas, "DefeatPopup", Fill());
  auto& defeat = defeatRoot.AddComponent<UIBossChallengeDefeatPopup>();
  defeat.dungeonDatabase = dungeon;
  PlaceEndPopup(canvas, defeat, "DEFEAT", {1.0f, 0.35f, 0.3f, 1.0f});
  victory.defeatPopup = &defeat;
  defeat.victoryPopup = &victory;
  out.victory = &victory;
  out.defeat = &defeat;
}

// A run wallet without stages: the foe's payouts go to the run's coins.
void PlaceSideModeWallet(engine::Scene& scene) {
  // The event name is what joins payer and wallet: PlaceBoss gives the boss the event of the same
  // name, onGameplayCoinGain, so neither side needs a reference to the other. Only the coin gain
  // is wired here.
  engine::Engine& e = scene.GetEngine();
  auto& wallet = scene.CreateObject("CharacterInventory").AddComponent<CharacterInventory>();
  wallet.onPlayerCoinChanged = GameEvent::Get(e, "onPlayerCoinChanged");
  wallet.onPlayerRubiesChanged = GameEvent::Get(e, "onPlayerRubiesChanged");
  auto& wiring = scene.CreateObject("WalletWiring");
  Wire(wiring, "onGameplayCoinGain", &wallet, &CharacterInventory::ChangeCoins);
}

// Writes the new widgets into the references passed in, which are mostly fields of the foe, so the
// foe can update its own bar afterwards. In the 170-high bar the name takes 8 to 68 from the top
// and the slider 82 to 152.
GameObject& PlaceBar(GameObject& canvas, const char* name, const char* title, engine::Ref<Text>& nameText,
                     engine::Ref<Slider>& slider, engine::Ref<Text>& value) {
  GameObject& bar = Panel(canvas, name, Anchored(anchor::Top, 1000, 170, 0, -20), Color::White(), "panel_dark");
  nameText = &Label(bar, "Name", title, Anchored(anchor::Top, 940, 60, 0, -8), {.size = 44, .color = kGold, .bold = true});
  slider = &MakeSlider(bar, "Health", Anchored(anchor::Bottom, 940, 70, 0, 18), {.fillColor = {1.0f, 0.3f, 0.3f, 1.0f}});
  // The number is a child of the slider and fills it, so the slider must be made and stored first.
  value = &Label(slider.Get()->gameObject(), "HealthText", "", Fill(), {.size = 40, .bold = true});
  return bar;
}

}  // namespace

// Works on a copy of the definition and turns the stage loop off whatever the caller asked for;
// the other settings pass through unchanged.
GameplaySceneObjects PlaceSideModeBattle(engine::Scene& scene, const GameplaySceneDef& def) {
  GameplaySceneDef battleDef = def;
  battleDef.stageLoop = false;
  GameplaySceneObjects battle = BuildGameplayScene(scene, battleDef);
  PlaceSideModeWallet(scene);
  return battle;
}

// Sets the events here but not the level table or the bar widgets. A caller that wires
// onDamageChallengeBossKilled through the boss can do so only after this returns.
DamageChallengeBossEnemy& PlaceBoss(engine::Scene& scene, const BossDef& def) {
  engine::Engine& e = scene.GetEngine();
  auto& boss = MakeUnitBody<DamageChallengeBossEnemy>(scene, {.name = "Boss",
                                                              .mass = 20.0f,
                                                              .radius = 1.1f,
                                                              .layer = BattleLayers::Enemy,
                                                              .sprite = "boss",
                                                              .color = Color{0.85f, 0.3f, 1.0f, 1.0f},
                                                              .sortingOrder = 10});
  GameObject& root = boss.gameObject();
  root.SetPosition(kBossStart);
  root.SetLocalScale(2.4f);
  if (def.payoutText) {
    // The text player is a child of the boss and so moves with it. With payoutText off,
    // deathFeedback stays unset.
    engine::FloatingTextDef payout;
    payout.color = {1.0f, 0.9f, 0.3f, 1.0f};
    boss.deathFeedback = &scene.CreateObject("DeathText", &root).AddComponent<engine::FloatingTextPlayer>(payout);
  }
  boss.onGameplayCoinGain = GameEvent::Get(e, "onGameplayCoinGain");
  boss.onEnemyKilled = GameEvent::Get(e, "onEnemyKilled");
  boss.onDamageChallengeBossKilled = GameEvent::Get(e, "onDamageChallengeBossKilled");
  return boss;
}

// The boss is placed before the bar because PlaceBar writes straight into the boss's name, slider
// and health fields.
DungeonSceneObjects BuildBossFightScene(engine::Scene& scene, const GameplaySceneDef& def) {
  DungeonSceneObjects out;
  out.battle = PlaceSideModeBattle(scene, def);
  engine::Engine& e = scene.GetEngine();
  const std::shared_ptr<SODungeonDatabase> dungeon = DungeonOfScene(e, kBossFightScene);

  DamageChallengeBossEnemy& boss = PlaceBoss(scene);
  boss.bossChallengeDatabase = e.assets().Find<SOBossChallengeDatabase>(SOBossChallengeDatabase::kAssetId);
  out.boss = &boss;

  GameObject& canvas = MakeCanvas(scene, "DungeonCanvas", {.sortOrder = kDungeonCanvasOrder});
  PlaceBar(canvas, "BossBar", dungeon ? dungeon->dungeonName.c_str() : "BOSS", boss.bossNameText, boss.healthSlider, boss.healthText);
  PlaceEndPopups(canvas, dungeon, out);
  // The listeners sit on the canvas, which stays active while the popups wait hidden.
  Wire(canvas, boss.onDamageChallengeBossKilled, out.victory.Get(), &UIBossChallengeVictoryPopup::SetPopup);
  // The tower belongs to the shared battle, so its fall is picked up by event name and not through
  // an object held here.
  Wire(canvas, "onTowerDeath", out.defeat.Get(), &UIBossChallengeDefeatPopup::SetPopup);
  return out;
}

DungeonSceneObjects BuildFactoryWarScene(engine::Scene& scene, const GameplaySceneDef& def) {
  DungeonSceneObjects out;
  out.battle = PlaceSideModeBattle(scene, def);
  engine::Engine& e = scene.GetEngine();
  const std::shared_ptr<SODungeonDatabase> dungeon = DungeonOfScene(e, kFactoryWarScene);
  // May be null, in which case the manager below keeps its empty level and timer lists.
  const auto table = e.assets().Find<SOFactoryWarDatabase>(SOFactoryWarDatabase::kAssetId);

  GameObject& spawnPoint = scene.CreateObject("FactorySpawnPoint");
  spawnPoint.SetPosition(kFactorySpawnPos);
  // The barrier is an object of its own: it keeps taking hits after the manager's object goes off.
  GameObject& barrierObject = scene.CreateObject("Factory");
  barrierObject.SetPosition(kFactoryPos);
  barrierObject.AddComponent<engine::Collider>(battle_shapes::Box(kFactorySize, BattleLayers::Barrier));
  // The look is a child, drawn at the size of the contact body.
  GameObject& look = scene.CreateObject("FactoryLook", &barrierObject);
  look.SetLocalPosition({0.0f, 0.4f});
  look.SetLocalScale(2.0f);
  look.AddComponent<engine::SpriteRenderer>("tower", Color{1.0f, 0.4f, 0.35f, 1.0f}, 5);
  engine::ParticleEffectDef hit;
  hit.duration = 0.3f;
  hit.playOnEnable = false;
  hit.color = {1.0f, 0.5f, 0.2f, 1.0f};
  hit.count = 8;
  auto& hitParticle = scene.CreateObject("HitParticle", &barrierObject).AddComponent<engine::ParticleEffect>(hit);
  // Starts as a copy of the hit effect, so it keeps the colour and playOnEnable = false; the
  // manager starts both effects itself. Both hang under the barrier and not under the manager,
  // whose object is switched off right after the fall effect is started.
  engine::ParticleEffectDef fall = hit;
  fall.duration = 1.2f;
  fall.count = 40;
  auto& fallParticle = scene.CreateObject("DeathParticle", &barrierObject).AddComponent<engine::ParticleEffect>(fall);

  GameObject& managerObject = scene.CreateObject("EnemyFactoryManager");
  // The manager falls back to its own position for spawns and for the minions' target when it has
  // no spawn point, so it stands where the factory does.
  managerObject.SetPosition(kFactoryPos);
  auto& factory = managerObject.AddComponent<EnemyFactoryManager>();
  factory.spawnTransform = &spawnPoint;
  factory.enemySpawner = out.battle.spawner;
  if (table) {
    factory.allFactoryWarData = table->allFactoryWarData;
    // The timers are copied by value, so the hasSpawned marks made during a run stay in this
    // manager and the registered table is unchanged for the next one. The levels are shared
    // pointers, so their data is shared with the table.
    factory.spawnTimers = table->spawnTimers;
  }
  factory.towerDamageParticle = &hitParticle;
  factory.towerDeathParticle = &fallParticle;
  // The field is called onTowerDeath, but it must not get the event of that name: that one reports
  // the fall of the player's tower and opens the defeat popup below. The factory's fall needs its
  // own event to lead to victory.
  factory.onTowerDeath = GameEvent::Get(e, "onEnemyFactoryDestroyed");
  // Hits land on the barrier's collider and this component passes them on to the manager.
  barrierObject.AddComponent<EnemyBarrier>().factoryManager = &factory;
  out.factory = &factory;

  GameObject& canvas = MakeCanvas(scene, "DungeonCanvas", {.sortOrder = kDungeonCanvasOrder});
  // The manager has no field for the name label, so this reference is only there to satisfy
  // PlaceBar and is dropped; the label keeps its title.
  engine::Ref<Text> name;
  PlaceBar(canvas, "FactoryBar", dungeon ? dungeon->dungeonName.c_str() : "FACTORY", name, factory.factoryHealthSlider,
           factory.factoryHealth);
  PlaceEndPopups(canvas, dungeon, out);
  Wire(canvas, factory.onTowerDeath, out.victory.Get(), &UIBossChallengeVictoryPopup::SetPopup);
  Wire(canvas, "onTowerDeath", out.defeat.Get(), &UIBossChallengeDefeatPopup::SetPopup);
  return out;
}

// Each builder holds its own copy of the definition, so the caller's may go away, and each time
// the scene is built it starts from the same settings. The returned objects are dropped here.
void RegisterDungeonScenes(engine::Engine& engine, GameplaySceneDef def) {
  engine.RegisterScene(kBossFightScene, [def](engine::Scene& scene) { BuildBossFightScene(scene, def); });
  engine.RegisterScene(kFactoryWarScene, [def](engine::Scene& scene) { BuildFactoryWarScene(scene, def); });
}

// ---------------------------------------------------------------- the dungeon screen

namespace {

// Used as the manager's tile prefab, so it takes only the scene and leaves the parent and the
// dungeon's texts to be set later.
GameObject& MakeDungeonTile(engine::Scene& scene) {
  GameObject& root = Node(scene, "Tile", Sized(940, 250));
  Panel(root, "Back", Fill(), Color::White(), "panel_dark");
  auto& tile = root.AddComponent<UIDungeonContainer>();
  tile.dungeonIconImage = &MakeImage(root, "Icon", Anchored(anchor::Left, 190, 190, 30, 0), "boss");
  tile.dungeonTitleText = &Label(root, "Title", "", Anchored(anchor::TopLeft, 440, 80, 250, -30),
                                 {.size = 50, .color = kGold, .hAlign = HAlign::Left, .bold = true});
  tile.dungeonKeysText = &Label(root, "Keys", "", Anchored(anchor::BottomLeft, 440, 80, 250, 30), {.size = 46, .hAlign = HAlign::Left});
  tile.enterDungeonBtn = &MakeButton(root, "EnterBtn", "ENTER", Anchored(anchor::Right, 230, 130, -30, 0),
                                     Call(tile, &UIDungeonContainer::OnEnterButtonClicked),
                                     {.sprite = "button_green", .label = {.size = 46, .color = kDarkLabel, .bold = true}});
  // Made last, opaque and as large as the tile, so that while shown it covers the icon, the texts
  // and the enter button.
  GameObject& locked = Panel(root, "Locked", Fill(), {0.06f, 0.07f, 0.12f, 1.0f}, "white");
  MakeImage(locked, "Lock", Anchored(anchor::Left, 130, 130, 60, 0), "lock");
  tile.lockedReqText = &Label(locked, "Req", "", FillInsets(240, 30, 20, 20), {.size = 50, .color = kMuted, .bold = true});
  tile.lockedOverlay = &locked;
  return root;
}

UIDungeonInfoPopup& PlaceInfoPopup(GameObject& parent) {
  GameObject& root = Node(parent, "InfoPopup", Fill());
  auto& popup = root.AddComponent<UIDungeonInfoPopup>();
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(940, 1300), .shade = 0.7f});
  const ButtonDef arrow{.sprite = "button_blue", .label = {.size = 64, .color = kDarkLabel, .bold = true}};
  // CloseWindow belongs to the base class UIWindow, so the template argument is given to have the
  // popup taken as that base.
  MakeButton(panel, "CloseBtn", "X", Anchored(anchor::TopRight, 90, 90, -24, -24), Call<UIWindow>(popup, &UIWindow::CloseWindow),
             {.sprite = "button_red", .label = {.size = 48, .color = kDarkLabel, .bold = true}});
  popup.levelNameText = &Label(panel, "LevelName", "", Anchored(anchor::Top, 700, 90, 0, -40), {.size = 60, .color = kGold, .bold = true});
  popup.prevLevelButton =
      &MakeButton(panel, "PrevBtn", "<", Anchored(anchor::TopLeft, 120, 120, 40, -160), Call(popup, &UIDungeonInfoPopup::DecreaseTier), arrow);
  popup.tierLevelText = &Label(panel, "Level", "", Anchored(anchor::Top, 520, 100, 0, -170), {.size = 60, .bold = true});
  Button& next = MakeButton(panel, "NextBtn", ">", Anchored(anchor::TopRight, 120, 120, -40, -160),
                            Call(popup, &UIDungeonInfoPopup::IncreaseTier), arrow);
  popup.nextLevelButton = &next.gameObject();
  // Uses the same rectangle as NextBtn so that it covers the button exactly; change both together.
  GameObject& lock = Panel(panel, "NextLock", Anchored(anchor::TopRight, 120, 120, -40, -160), {0.04f, 0.05f, 0.1f, 0.85f}, "panel_dark");
  // The lock lies over NextBtn. Without this, and the same setting on its icon, the lock would
  // take the taps meant for the button while it is shown.
  lock.GetComponent<Image>()->raycastTarget = false;
  MakeImage(lock, "Lock", Centered(80, 80), "lock").raycastTarget = false;
  popup.lockOverlay = &lock;
  popup.stageReqText = &Label(panel, "StageReq", "", Anchored(anchor::TopRight, 240, 100, -20, -290), {.size = 34, .color = kMuted});
  // The column below the arrows leaves no overlap: from the top of the 1300-high panel the image
  // takes 300 to 600, the description 620 to 820, the caption 830 to 890 and the reward 890 to
  // 1040, while the enter button starts at 1120.
  popup.dungeonImage = &MakeImage(panel, "Image", Anchored(anchor::Top, 300, 300, 0, -300), "boss");
  popup.dungeonDesc = &Label(panel, "Desc", "", Anchored(anchor::Top, 820, 200, 0, -620), {.size = 40, .color = kMuted});
  Label(panel, "RewardCaption", "Reward", Anchored(anchor::Top, 600, 60, 0, -830), {.size = 40, .color = kMuted});
  popup.rewardContainer = &PlaceReward(panel, Anchored(anchor::Top, 520, 150, 0, -890));
  popup.keysText = &Label(panel, "Keys", "", Anchored(anchor::BottomLeft, 300, 120, 60, 50), {.size = 50, .hAlign = HAlign::Left, .bold = true});
  popup.enterDungeonBtn = &MakeButton(panel, "EnterBtn", "ENTER", Anchored(anchor::BottomRight, 420, 140, -60, 40),
                                      Call(popup, &UIDungeonInfoPopup::EnterDungeonClicked),
                                      {.sprite = "button_green", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  BindPopupFrame(popup, {content, panel});
  return popup;
}

}  // namespace

UIDungeonManager& PlaceDungeonScreen(GameObject& homeCanvas, GameObject& homeScreen) {
  GameObject& root = Panel(homeCanvas, "DungeonScreen", Fill(), kScreenBack, "white");
  auto& manager = root.AddComponent<UIDungeonManager>();
  // Without a registered list the manager keeps an empty one and the screen can still be built.
  if (auto list = root.GetEngine().assets().Find<SODungeonList>(SODungeonList::kAssetId)) manager.allDungeons = list->allDungeons;
  manager.dungeonContainerPrefab = MakeDungeonTile;
  Label(root, "Title", "DUNGEONS", TopStrip(130, 60), {.size = 96, .color = kGold, .bold = true});
  // Fixed text that is not read from any data, so it has to be changed by hand if the number of
  // daily keys changes.
  Label(root, "Hint", "Two keys a day for each dungeon", TopStrip(60, 190), {.size = 38, .color = kMuted});
  GameObject& tiles = Node(root, "Tiles", FillInsets(70, 70, 300, 300));
  AddLayout(tiles, {.spacing = {0, 40}, .stretchCross = true});
  manager.dungeonsTransform = &tiles;
  // Both click handlers outlive this function, so they capture this reference by value and not the
  // local root.
  const engine::Ref<GameObject> screen = &root;
  MakeButton(root, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 140, 0, 80),
             [screen] {
               PlayUISound("Click");
               SetShown(screen, false);
             },
             {.sprite = "button_blue", .label = {.size = 56, .color = kDarkLabel, .bold = true}});
  manager.dungeonInfoPopup = &PlaceInfoPopup(root);
  // Hidden only after everything under it has been placed; DungeonsBtn shows it again.
  root.SetActive(false);

  MakeButton(homeScreen, "DungeonsBtn", "DUNGEONS", Anchored(anchor::Left, 200, 120, 30, 290),
             [screen] {
               PlayUISound("Click");
               SetShown(screen, true);
             },
             {.sprite = "button_yellow", .label = {.size = 36, .color = kDarkLabel, .bold = true}});
  return manager;
}
