/*
 * Builds the settings screen and the debug window in code and connects their widgets to the
 * managers. Each window has a root that stays active and a content panel below it that starts
 * switched off. PlaceSettings puts the settings manager and its window on one root, fills the
 * panel, wires the mute events and adds the debug window last. The managers receive references to
 * the widgets as these are made.
 */
#include "home/SettingsScene.h"

#include <functional>
#include <string>

#include "core/EventWiring.h"
#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UIWindow.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "home/UICheatMenuManager.h"
#include "home/UIMainSettingsManager.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

// A switch row: its name on the left, the switch box "<name>Toggle" on the right.
Toggle& SwitchRow(GameObject& box, const std::string& name, const char* title, float y, float size) {
  // Both object names are built from `name`: "BGM" gives "BGMTitle" and "BGMToggle". The toggle
  // gets an empty text of its own because the title is a separate label.
  Label(box, name + "Title", title, Anchored(anchor::Top, 560, 110, -120, y),
        {.size = size, .color = kMuted, .hAlign = HAlign::Left, .bold = true});
  return MakeToggle(box, name + "Toggle", "", Anchored(anchor::Top, 110, 110, 310, y));
}

UICheatMenuManager& PlaceCheatMenu(GameObject& parent) {
  GameObject& root = Node(parent, "CheatMenu", Fill());
  auto& menu = root.AddComponent<UICheatMenuManager>();
  // `content` is the part that is switched on and off, and `box` is the panel that carries the
  // widgets.
  auto [content, box] = PlacePopupFrame(root, {.panel = Centered(940, 1300), .content = "Panel", .panelName = "Box"});
  Label(box, "Title", "DEBUG", TopStrip(100, 40), {.size = 64, .color = kGold, .bold = true});
  MakeButton(box, "CloseBtn", "", Anchored(anchor::TopRight, 100, 100, -30, -30), Call(menu, &UIWindow::CloseWindow),
             {.sprite = "close"});
  menu.timescaleCheatToggle = &SwitchRow(box, "Timescale", "SPEED AND DEBUG KEYS", -170, 38);
  // Each row points at the menu's own reference, so one loop can make a field and store it in the
  // right member. A further amount needs a line in this table and a member to point at.
  struct Row {
    const char* name;
    const char* title;
    engine::Ref<InputField>* field;
  };
  const Row rows[] = {{"RubiesInput", "RUBIES", &menu.rubiesInputField},
                      {"GemsInput", "GEMS", &menu.gemsInputField},
                      {"CoresInput", "CORES", &menu.coresInputField},
                      {"TierInput", "TIER (FROM 0)", &menu.tierInputField},
                      {"StageInput", "BEST STAGE", &menu.stageInputField}};
  // The five rows stand 135 apart, at -330, -465, -600, -735 and -870.
  float y = -330;
  // The limit of 12 characters leaves room for any 32-bit number with its sign: -2147483648 takes
  // 11.
  for (const Row& row : rows) {
    Label(box, std::string(row.name) + "Title", row.title, Anchored(anchor::Top, 340, 100, -240, y),
          {.size = 38, .color = kMuted, .hAlign = HAlign::Left, .bold = true});
    *row.field = &MakeInputField(box, row.name, Anchored(anchor::Top, 440, 100, 190, y), {.characterLimit = 12});
    y -= 135;
  }
  MakeButton(box, "ConfirmBtn", "CONFIRM", Anchored(anchor::Bottom, 440, 130, 0, 50),
             Call(menu, &UICheatMenuManager::ConfirmCheatValues),
             {.sprite = "button_green", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  // The window is given the whole popup part as its content, and that part starts closed.
  menu.contentContainer = &content;
  content.SetActive(false);
  return menu;
}

}  // namespace

// The currency row "TopRow" must already be under the canvas. Without it the screen is still
// built, but no gear is made to open it.
UIMainSettingsManager& PlaceSettings(GameObject& homeCanvas) {
  GameObject& root = Node(homeCanvas, "SettingsScreen", Fill());
  auto& settings = root.AddComponent<UIMainSettingsManager>();
  auto& window = root.AddComponent<UIWindow>();
  engine::Engine& engine = homeCanvas.GetEngine();
  // The manager holds the same two events that are wired back to its handlers below, so it is
  // connected to them in both directions.
  settings.onBGMMute = GameEvent::Get(engine, kBGMMuteEvent);
  settings.onSFXMute = GameEvent::Get(engine, kSFXMuteEvent);

  auto [content, box] =
      PlacePopupFrame(root, {.panel = Centered(900, 1000), .shade = 0.7f, .content = "Panel", .panelName = "Box"});
  // A plain-looking title that counts taps: the way into the debug window.
  Button& title = MakeButton(box, "Title", "SETTINGS", TopStrip(110, 40), Call(settings, &UIMainSettingsManager::SettingsTitleClicked),
                             {.sprite = "white", .color = {1, 1, 1, 0}, .label = {.size = 70, .color = kGold, .bold = true}});
  (void)title;
  Toggle& bgm = SwitchRow(box, "BGM", "MUSIC", -230, 50);
  Toggle& sfx = SwitchRow(box, "SFX", "SOUND EFFECTS", -380, 50);
  // The scene's switches start on, as a first start plays.
  bgm.SetIsOnWithoutNotify(true);
  sfx.SetIsOnWithoutNotify(true);
  // The handlers are added after the starting values, which were themselves set without notifying,
  // so building the screen does not count as a player's change of the switches.
  bgm.onValueChanged.Add(&settings, &UIMainSettingsManager::OnBGMToggleClicked);
  sfx.onValueChanged.Add(&settings, &UIMainSettingsManager::OnSFXToggleClicked);
  settings.bgmToggle = &bgm;
  settings.sfxToggle = &sfx;
  // Both texts are left empty here; the manager is handed the labels.
  settings.versionText = &Label(box, "Version", "", Anchored(anchor::Bottom, 800, 60, 0, 260), {.size = 38, .color = kMuted});
  settings.playerID = &Label(box, "PlayerID", "", Anchored(anchor::Bottom, 800, 60, 0, 200), {.size = 38, .color = kMuted});
  MakeButton(box, "BackBtn", "BACK", Anchored(anchor::Bottom, 400, 130, 0, 40), Call(window, &UIWindow::CloseWindow),
             {.sprite = "button_blue", .label = {.size = 52, .color = kDarkLabel, .bold = true}});
  window.contentContainer = &content;
  content.SetActive(false);

  // Wired on the root and not on the panel: the panel is inactive while the screen is closed, and
  // the switches must follow the mute events then too.
  Wire(root, kBGMMuteEvent, &settings, &UIMainSettingsManager::OnBGMMuteChanged);
  Wire(root, kSFXMuteEvent, &settings, &UIMainSettingsManager::OnSFXMuteChanged);
  // The debug window hangs beside the settings panel, not inside it, so switching the panel off
  // does not take the debug window with it.
  settings.cheatMenu = &PlaceCheatMenu(root);

  // The gear at the right end of the currency row.
  if (GameObject* row = homeCanvas.FindChild("TopRow"))
    MakeButton(*row, "SettingsBtn", "", Anchored(anchor::Right, 110, 110, -15, 0), Call(window, &UIWindow::OpenWindow),
               {.sprite = "settings"});
  return settings;
}
