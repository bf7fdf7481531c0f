/*
 * Builds a developer scene with a scrolling list of rows, each with a buy button, and a label that
 * names the last row pressed, so that scrolling, clipping and clicks can be seen working;
 * RegisterScrollGallery hands the builder to the engine under the scene's name.
 */
#include "ScrollGallery.h"

#include <string>

#include "engine/ui/UIBuild.h"

namespace {

// With rows 150 high, gaps of 18 and padding of 24 at each end, the list comes to 30 * 150 + 29 *
// 18 + 48 = 5070 units.
constexpr int kRows = 30;

void BuildScrollGallery(engine::Scene& scene) {
  using namespace engine::ui;
  using engine::GameObject;
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  Panel(canvas, "Background", Fill(), {0.09f, 0.12f, 0.2f, 1.0f}, "white");
  Label(canvas, "Title", "Scroll gallery", TopStrip(140, 60), {.size = 80, .bold = true});
  Text& pressed = Label(canvas, "Pressed", "Nothing pressed yet", BottomStrip(90, 120),
                        {.size = 46, .color = {0.75f, 0.85f, 1.0f, 1}});

  // The viewport leaves room above and below, so rows cut off at its edges show the clipping.
  ScrollRect& list =
      MakeScrollView(canvas, "List", FillInsets(90, 90, 260, 300),
                     {.color = {0.16f, 0.2f, 0.32f, 1}, .layout = {.spacing = {0, 18}, .padding = {24, 24, 24, 24}}});
  GameObject& rows = ContentOf(list);
  const engine::Ref<Text> pressedRef = &pressed;
  for (int i = 1; i <= kRows; ++i) {
    const std::string n = std::to_string(i);
    GameObject& row = Panel(rows, "Row" + n, Sized(0, 150), {0.24f, 0.3f, 0.46f, 1}, "panel");
    Label(row, "Name", "Row " + n, Anchored(anchor::Left, 420, 110, 40, 0), {.size = 56, .hAlign = HAlign::Left});
    MakeButton(row, "BuyBtn", "Buy", Anchored(anchor::Right, 260, 110, -30, 0),
               [pressedRef, n] {
                 // The label is resolved through its Ref at each press, and a press does nothing
                 // if it is gone.
                 if (auto* t = pressedRef.Get()) t->text = "Pressed: Row " + n;
               },
               {.sprite = "button_green", .label = {.size = 50, .color = {0.08f, 0.09f, 0.16f, 1}, .bold = true}});
  }
}

}  // namespace

void RegisterScrollGallery(engine::Engine& engine) { engine.RegisterScene("ScrollGallery", BuildScrollGallery); }
