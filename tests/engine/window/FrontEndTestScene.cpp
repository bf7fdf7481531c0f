/*
 * Builds one fixed scene for the drawing tests: world objects placed by position and sorting
 * order, then a tree of UI objects under a single canvas. Small helpers create an object, attach
 * its components and return the part the caller still wants to adjust. The tests find UI objects
 * by path, so object names and nesting must stay in step with the path constants in the header.
 * Two little components act only once frames run: one moves the orb, the other starts the floating
 * text.
 */
#include "FrontEndTestScene.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/fx/FloatingText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UIRect.h"

using namespace engine;
using namespace engine::ui;

namespace frontend_test {

namespace {

// Moves its object up along a gentle curve, so its trail has something to show.
class Mover : public Component {
 protected:
  // The position comes from the clock, not from the last position, so it does not depend on the
  // frame step. At t = 0 it is (-1, 1.5), the place Build gives the orb, and the trail starts
  // without a jump; at t = 0.5 it is about (1, 2.05).
  void OnFrame() override {
    const float t = static_cast<float>(GetEngine().time().time());
    gameObject().SetPosition({-1.0f + t * 4.0f, 1.5f + t * 2.0f + 0.6f * std::sin(t * 8.0f)});
  }
};

// Needs a FloatingTextPlayer on the same object, as the result of GetComponent is used unchecked.
class PlayOnFirstFrame : public Component {
 protected:
  void OnFirstFrame() override { GetComponent<FloatingTextPlayer>()->Play(); }
};

GameObject& Node(Scene& s, const char* name, GameObject* parent, const RectDef& rect) {
  GameObject& o = s.CreateObject(name, parent);
  o.AddComponent<UIRect>(rect);
  return o;
}

Text& Label(Scene& s, GameObject& parent, const char* name, const char* text, float size, const RectDef& rect) {
  GameObject& o = Node(s, name, &parent, rect);
  Text& t = o.AddComponent<Text>(text);
  t.fontSize = size;
  return t;
}

SpriteRenderer& Sprite(Scene& s, const char* name, const char* sprite, Vec3 at, float scale = 1,
                       Color tint = Color::White(), int order = 0) {
  GameObject& o = s.CreateObject(name);
  o.SetPosition(at);
  o.SetLocalScale(scale);
  return o.AddComponent<SpriteRenderer>(sprite, tint, order);
}

// Image and Button share one object and the label is its child, so a test can reach both
// components through the button's path.
Button& MakeButton(Scene& s, GameObject& parent, const char* name, const char* sprite, const char* label,
                   const RectDef& rect) {
  GameObject& o = Node(s, name, &parent, rect);
  o.AddComponent<Image>(sprite);
  Button& b = o.AddComponent<Button>();
  Text& t = Label(s, o, "Label", label, 56, Fill(10));
  t.bold = true;
  return b;
}

}  // namespace

// `clicks` may be null, and then the play button gets no handler. Otherwise the handler keeps the
// pointer, so the counter must outlive the scene's use of the button.
void Build(Scene& scene, int* clicks) {
  // ---- world ----
  GameObject& camObject = scene.CreateObject("Main Camera");
  camObject.SetPosition({0, -1, -10});
  Camera& cam = camObject.AddComponent<Camera>();
  cam.orthographicSize = 14;
  cam.backgroundColor = Color::FromHex("#1d2b3a");

  // Order -10 keeps the ground behind the other sprites, which use 5 and up.
  Sprite(scene, "Ground", "white", {0, -12.5f}, 1, Color::FromHex("#2f4a3a"), -10).gameObject().SetLocalScale(400);
  Sprite(scene, "Tower", "tower", {0, -11}, 1.6f, Color::White(), 5);
  Sprite(scene, "Minion1", "minion", {-2.6f, -9.5f}, 1.0f, Color::White(), 6);
  Sprite(scene, "Minion2", "minion", {2.4f, -9.8f}, 1.0f, Color::FromHex("#7dff8a"), 6);
  Sprite(scene, "Minion3", "minion", {-1.5f, -8.6f}, 0.75f, Color::White(), 6);
  Sprite(scene, "Enemy", "enemy_normal", {-3.5f, 4.5f}, 1.2f, Color::White(), 6);
  Sprite(scene, "Bruiser", "enemy_bruiser", {3.4f, 6}, 1.5f, Color::White(), 6);
  SpriteRenderer& speeder = Sprite(scene, "Speeder", "enemy_speeder", {0.2f, 4}, 1.0f, Color::White(), 6);
  speeder.gameObject().SetRotationZ(20);
  Sprite(scene, "Boss", "boss", {0, 9.5f}, 2.2f, Color::White(), 6);
  Sprite(scene, "Coin", "coin_drop", {-4.5f, 3}, 1, Color::White(), 7);
  // The camera shows 14 units above and below y = -1. In a 540 x 960 picture a unit is about 34
  // pixels, so (5, 9) lands near x = 441, y = 137, inside the corner the draw test searches for
  // magenta.
  Sprite(scene, "Missing", "no_such_sprite", {5, 9}, 1, Color::White(), 7);

  GameObject& boom = scene.CreateObject("Explosion");
  boom.SetPosition({3.4f, 6});
  // Looping keeps the effect alive whichever frame is captured, and the fixed seed is there to
  // keep its particles the same between runs.
  ParticleEffectDef burst;
  burst.duration = 1.0f;
  burst.loop = true;
  burst.count = 16;
  burst.size = 2.2f;
  burst.color = Color::FromHex("#ffb040");
  burst.seed = 7;
  boom.AddComponent<ParticleEffect>(burst).sortingOrder = 20;

  GameObject& hit = scene.CreateObject("HitEffect");
  hit.SetPosition({-3.5f, 4.5f});
  ParticleEffectDef sparks;
  sparks.duration = 2.0f;
  sparks.loop = true;
  sparks.count = 12;
  sparks.size = 0.9f;
  sparks.seed = 3;
  hit.AddComponent<ParticleEffect>(sparks).sortingOrder = 20;

  GameObject& beam = scene.CreateObject("Beam");
  LineRenderer& line = beam.AddComponent<LineRenderer>();
  line.points = {{0, -9}, {-3.5f, 4.5f}};
  line.SetWidth(0.35f, 0.1f);
  line.startColor = Color::FromHex("#9ff6ffdd");
  line.endColor = Color::FromHex("#ffffffaa");
  line.sortingOrder = 8;

  GameObject& orb = scene.CreateObject("Orb");
  orb.SetPosition({-1.0f, 1.5f});
  orb.AddComponent<SpriteRenderer>("orb", Color::White(), 9);
  orb.AddComponent<Mover>();
  TrailRenderer& trail = orb.AddComponent<TrailRenderer>();
  trail.time = 1.0f;
  trail.startWidth = 0.4f;
  trail.startColor = Color::FromHex("#7ff3ff");
  trail.sortingOrder = 8;

  GameObject& popText = scene.CreateObject("DamageText");
  popText.SetPosition({-3.5f, 6.2f});
  FloatingTextDef ft;
  // Far longer than any test runs, so the text is still there when draws are counted.
  ft.lifetime = 100;
  ft.riseDistance = 0.5f;
  ft.size = 1.2f;
  popText.AddComponent<FloatingTextPlayer>(ft).SetText("<sprite=0>+15<br><sprite=2>+3");
  // Plays on its first frame, as a kill would.
  popText.AddComponent<PlayOnFirstFrame>();

  // ---- UI ----
  GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();

  GameObject& top = Node(scene, "TopBar", &canvasObject, TopStrip(130, 0));
  top.AddComponent<Image>("panel_dark");
  Label(scene, top, "Currencies", "<sprite=0> 1,250    <sprite=1> 40    <sprite=2> 12    <sprite name=\"core\"> 5", 52,
        Fill(16));
  // A gem burst over the gem count, as a claimed quest plays it.
  GameObject& gems = Node(scene, "GemBurst", &top, Anchored(anchor::Center, 100, 100, -60, 0));
  // Not played here: the draw test first measures the idle picture, then calls Play and expects
  // exactly one more UI draw.
  gems.AddComponent<UIParticleBurst>().sprite = "gem";

  GameObject& bottom = Node(scene, "Bottom", &canvasObject, BottomStrip(220, 40));
  Button& play = MakeButton(scene, bottom, "PlayBtn", "button_green", "PLAY", Anchored(anchor::Left, 360, 170, 50, 0));
  if (clicks) play.onClick.AddFn(nullptr, [clicks] { ++*clicks; });
  // Same sprite and size as the play button, so apart from the label only the locked state sets
  // them apart. The draw test relies on this when it unlocks the button and compares mean colours.
  Button& locked =
      MakeButton(scene, bottom, "LockedBtn", "button_green", "LOCKED", Anchored(anchor::Right, 360, 170, -50, 0));
  locked.interactable = false;

  GameObject& popup = Node(scene, "Popup", &canvasObject, Centered(860, 800, 0, -180));
  popup.AddComponent<Image>("panel");
  Animator& anim = popup.AddComponent<Animator>();
  anim.updateMode = AnimatorUpdateMode::Unscaled;
  AnimatorState open;
  open.name = "open";
  open.length = 0.3f;
  // A pose holds scale, then opacity: opening goes from 0.6 and transparent to full size and
  // opaque in 0.3 s, or 18 frames at 60 a second. Tests that sample the open popup must step past
  // that.
  open.keys = {{0, {0.6f, 0, {}}, Ease::Linear}, {0.3f, {1, 1, {}}, Ease::OutBack}};
  AnimatorState close;
  close.name = "close";
  close.length = 0.25f;
  close.keys = {{0, {1, 1, {}}, Ease::Linear}, {0.25f, {0.6f, 0, {}}, Ease::InQuad}};
  // Build adds no handler for this event, so after "close" the popup stays active at opacity 0.
  close.events = {{AnimationEvent::kClipEnd, "AfterCloseAnim"}};
  anim.AddState(open);
  anim.AddState(close);
  anim.defaultState = "open";

  Text& title = Label(scene, popup, "Title", "Daily Reward", 72, Anchored(anchor::Top, 800, 110, 0, -30));
  title.bold = true;
  title.color = Color::FromHex("#ffe36a");
  Text& body =
      Label(scene, popup, "Body",
            "Claim <sprite=1> 20 gems and <sprite name=ruby> 5 rubies!<br>"
            "<color=#7dff8a>Offense</color> <sprite name=offense>  <color=#6ab8ff>Defense</color> <sprite name=defense>"
            "  <color=#ffd84a>Utility</color> <sprite name=utility>",
            46, Anchored(anchor::Top, 780, 170, 0, -130));
  body.wrap = true;

  GameObject& sliderObject = Node(scene, "Progress", &popup, Anchored(anchor::Top, 700, 56, 0, -320));
  Slider& slider = sliderObject.AddComponent<Slider>();
  slider.interactable = false;
  GameObject& sliderBg = Node(scene, "Background", &sliderObject, Fill());
  sliderBg.AddComponent<Image>("slider_bg");
  GameObject& sliderFill = Node(scene, "Fill", &sliderObject, Fill(6));
  sliderFill.AddComponent<Image>("slider_fill");
  GameObject& handle = Node(scene, "Handle", &sliderObject, Centered(80, 80));
  handle.AddComponent<Image>("slider_handle");
  slider.SetFillRect(sliderFill.GetComponent<UIRect>());
  slider.SetHandleRect(handle.GetComponent<UIRect>());
  slider.SetValueWithoutNotify(0.65f);
  // Fixed text that matches the starting value of 0.65; it does not follow the slider when a test
  // moves it.
  Label(scene, popup, "ProgressText", "65%", 40, Anchored(anchor::Top, 700, 50, 0, -385));

  GameObject& toggleObject = Node(scene, "MusicToggle", &popup, Anchored(anchor::Top, 90, 90, -250, -445));
  toggleObject.AddComponent<Image>("toggle_bg");
  Toggle& toggle = toggleObject.AddComponent<Toggle>();
  GameObject& check = Node(scene, "Checkmark", &toggleObject, Fill(8));
  toggle.SetGraphic(&check.AddComponent<Image>("toggle_check"));
  // Starts on, and the tests count on it: their first click or SetIsOn(false) must turn it off.
  toggle.SetIsOnWithoutNotify(true);
  Text& toggleLabel = Label(scene, popup, "MusicLabel", "Music", 48, Anchored(anchor::Top, 300, 90, 0, -445));
  toggleLabel.hAlign = HAlign::Left;

  GameObject& fieldObject = Node(scene, "Name", &popup, Anchored(anchor::Top, 700, 90, 0, -555));
  fieldObject.AddComponent<Image>("input_field");
  InputField& field = fieldObject.AddComponent<InputField>();
  Text& fieldText = Label(scene, fieldObject, "Text", "", 44, Fill(20));
  // Must stay dark: the caret test finds the end of the text by pixels with luminance under 0.3,
  // and this colour has about 0.13.
  fieldText.color = Color::FromHex("#1a2038");
  // With left alignment an empty field has its caret at the left edge of the text rect, where the
  // caret test expects it.
  fieldText.hAlign = HAlign::Left;
  field.SetTextComponent(&fieldText);
  field.SetTextWithoutNotify("Player 1");

  MakeButton(scene, popup, "CloseBtn", "button_red", "CLOSE", Anchored(anchor::Bottom, 340, 110, 0, 25));
}

}  // namespace frontend_test
