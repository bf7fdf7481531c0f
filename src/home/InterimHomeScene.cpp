/*
 * Builds the interim home canvas in code: the wallet row, the run figures, the navigation buttons
 * and the section screens, which start hidden. One UIInterimHomeManager sits on the canvas and is
 * handed pointers to the labels, section managers and screen roots as they are made. Control then
 * runs the other way: each button plays its sound and calls a handler on that manager through a
 * shared Ref. The lab has to be placed after the workshop, while the screens share one layout of a
 * content area above a back button.
 */
#include "home/InterimHomeScene.h"

#include "cards/CardsScreen.h"
#include "cards/UICardsManager.h"
#include "core/SharedFrameScene.h"
#include "engine/ui/UIBuild.h"
#include "home/UIInterimHomeManager.h"
#include "ultra/UIUltraUpgradeManager.h"
#include "ultra/UltraScreen.h"
#include "skins/SkinsScene.h"
#include "skins/UIPlayerSkinManager.h"
#include "workshop/LabScene.h"
#include "workshop/UIMainUpgradeManager.h"
#include "workshop/UIResearchManager.h"
#include "workshop/WorkshopScene.h"

UIInterimHomeManager& BuildInterimHomeScene(engine::Scene& scene) {
  using namespace engine::ui;
  using engine::GameObject;
  GameObject& canvas = MakeCanvas(scene, "HomeCanvas");
  // Added before the widgets so that each one can be stored in its field as soon as it exists.
  auto& home = canvas.AddComponent<UIInterimHomeManager>();
  Panel(canvas, "Background", Fill(), {0.09f, 0.12f, 0.2f, 1.0f}, "white");
  Panel(canvas, "Glow", Centered(1000, 1000, 0, 120), {0.3f, 0.5f, 1.0f, 0.22f}, "glow");

  // The strip is 130 high and starts 40 down, so it ends at 170. The section screens below begin
  // at 190, which leaves the wallet row uncovered while one is open; a taller row needs a larger
  // top inset on each of those screens.
  GameObject& topRow = Panel(canvas, "TopRow", TopStrip(130, 40), engine::Color::White(), "panel_dark");
  const LabelDef counter{.size = 52, .bold = true};
  // The zeros in these three labels are only starting text. The sprite tag is part of the string,
  // so whoever rewrites a label has to include it again to keep the icon.
  home.rubiesOwnedText = &Label(topRow, "Rubies", "<sprite=2> 0", Anchored(anchor::Left, 330, 110, 30, 0), counter);
  home.gemsOwnedText = &Label(topRow, "Gems", "<sprite=1> 0", Centered(330, 110), counter);
  // Offsets run from the anchor, so the right-hand counter needs a negative x to move inwards,
  // mirroring the 30 of the left one.
  home.coreOwnedText = &Label(topRow, "Cores", "<sprite=3> 0", Anchored(anchor::Right, 330, 110, -30, 0), counter);

  Label(canvas, "Title", "STAGEFRONT", TopStrip(160, 260),
        {.size = 116, .color = {1.0f, 0.85f, 0.3f, 1}, .bold = true});
  MakeImage(canvas, "Tower", Centered(400, 480, 0, 160), "tower");
  home.totalRunsText = &Label(canvas, "TotalRuns", "Runs finished: 0", Centered(900, 80, 0, -200), {.size = 50});
  home.highestStageText = &Label(canvas, "HighestStage", "Best: Tier 1 - Stage 0", Centered(900, 80, 0, -290),
                                 {.size = 50, .color = {0.75f, 0.85f, 1.0f, 1}});

  // The click lambdas copy this Ref instead of holding a plain pointer. Each one tests Get()
  // before the call, so a click that finds no manager does nothing beyond its sound.
  const engine::Ref<UIInterimHomeManager> self = &home;
  // The sound comes before the handler in each of these lambdas, so it is requested before the
  // handler changes scene or screen.
  MakeButton(canvas, "StartBtn", "START", Anchored(anchor::Bottom, 560, 190, 0, 330),
             [self] {
               PlayUISound("Start");
               if (auto* h = self.Get()) h->StartBtnClicked();
             },
             {.sprite = "button_green", .label = {.size = 84, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  // The two larger buttons are 480 wide and centred at -260 and 260, so they span -500 to -20 and
  // 20 to 500 with a gap of 40. They reach from 150 to 300 above the bottom edge, under the start
  // button at 330.
  MakeButton(canvas, "WorkshopBtn", "WORKSHOP", Anchored(anchor::Bottom, 480, 150, -260, 150),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->WorkshopBtnClicked();
             },
             {.sprite = "button_blue", .label = {.size = 60, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  // Middle of the lowest row. The three buttons there are 320 wide at -350, 0 and 350, which
  // leaves gaps of 30; their tops are at 135, just under the row that starts at 150.
  MakeButton(canvas, "LabBtn", "LAB", Anchored(anchor::Bottom, 320, 110, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->LabBtnClicked();
             },
             {.sprite = "button_blue", .label = {.size = 54, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});

  MakeButton(canvas, "SkinsBtn", "SKINS", Anchored(anchor::Bottom, 320, 110, 350, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->SkinsBtnClicked();
             },
             {.sprite = "button_yellow", .label = {.size = 52, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  MakeButton(canvas, "CardsBtn", "CARDS", Anchored(anchor::Bottom, 320, 110, -350, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->CardsBtnClicked();
             },
             {.sprite = "button_yellow", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});

  // The workshop covers the home screen below the wallet row, which keeps showing the rubies.
  GameObject& workshopScreen = Panel(canvas, "WorkshopScreen", FillInsets(0, 0, 190, 0), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  // The bottom 170 is kept free for the back button, which ends at 25 + 130 = 155. Content placed
  // in this node therefore stays 15 clear of it.
  GameObject& workshopArea = Node(workshopScreen, "Area", FillInsets(0, 0, 0, 170));
  // The manager gets two pointers per section: this one to the section's own component, and below
  // the screen root, which is the object to switch on and off.
  home.workshop = &PlaceWorkshop(workshopArea);
  MakeButton(workshopScreen, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 130, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->WorkshopBackBtnClicked();
             },
             {.sprite = "button_red", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  home.workshopScreen = &workshopScreen;
  // Switched off only after the content is built and the root is stored, so the canvas opens on
  // the home view and the manager can still reach the hidden screen.
  workshopScreen.SetActive(false);

  MakeButton(canvas, "UltraBtn", "ULTRA", Anchored(anchor::Bottom, 480, 150, 260, 150),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->UltraBtnClicked();
             },
             {.sprite = "button_yellow", .label = {.size = 60, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  // Like the workshop: below the wallet row, which keeps showing the cores.
  GameObject& ultraScreen = Panel(canvas, "UltraScreen", FillInsets(0, 0, 190, 0), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  GameObject& ultraArea = Node(ultraScreen, "Area", FillInsets(0, 0, 0, 170));
  home.ultra = &PlaceUltraScreen(ultraArea);
  // The back buttons all carry the name "BackBtn", so a lookup by name has to go through the
  // screen node. Each calls its own section's handler.
  MakeButton(ultraScreen, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 130, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->UltraBackBtnClicked();
             },
             {.sprite = "button_red", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  home.ultraScreen = &ultraScreen;
  ultraScreen.SetActive(false);
  // The skins screen, like the workshop, below the wallet row (the gems stay in view).
  GameObject& skinsScreen = Panel(canvas, "SkinsScreen", FillInsets(0, 0, 190, 0), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  GameObject& skinsArea = Node(skinsScreen, "Area", FillInsets(0, 0, 0, 170));
  home.skins = &PlaceSkins(skinsArea);
  MakeButton(skinsScreen, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 130, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->SkinsBackBtnClicked();
             },
             {.sprite = "button_red", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  home.skinsScreen = &skinsScreen;
  skinsScreen.SetActive(false);
  // The cards screen, the same way: the wallet row stays in view for the gems.
  GameObject& cardsScreen = Panel(canvas, "CardsScreen", FillInsets(0, 0, 190, 0), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  GameObject& cardsArea = Node(cardsScreen, "Area", FillInsets(0, 0, 0, 170));
  home.cards = &PlaceCardsScreen(cardsArea);
  MakeButton(cardsScreen, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 130, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->CardsBackBtnClicked();
             },
             {.sprite = "button_red", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  home.cardsScreen = &cardsScreen;
  cardsScreen.SetActive(false);
  // The lab, built after the workshop, which loads the tier flags its entries read.
  GameObject& labScreen = Panel(canvas, "LabScreen", FillInsets(0, 0, 190, 0), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  GameObject& labArea = Node(labScreen, "Area", FillInsets(0, 0, 0, 170));
  // Moving this above PlaceWorkshop would let the lab entries read tier flags that are not loaded
  // yet.
  home.lab = &PlaceLab(labArea);
  MakeButton(labScreen, "BackBtn", "BACK", Anchored(anchor::Bottom, 420, 130, 0, 25),
             [self] {
               PlayUISound("Click");
               if (auto* h = self.Get()) h->LabBackBtnClicked();
             },
             {.sprite = "button_red", .label = {.size = 56, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  home.labScreen = &labScreen;
  labScreen.SetActive(false);
  // The reference points at the component on the canvas, so it must not be kept beyond the life of
  // the scene.
  return home;
}

void RegisterInterimHomeScene(engine::Engine& engine) {
  // Uses the same scene name as the full home hub, so code that asks for "HomeScene" need not know
  // which one is registered. The lambda drops the returned manager.
  engine.RegisterScene("HomeScene", [](engine::Scene& scene) { BuildInterimHomeScene(scene); });
}
