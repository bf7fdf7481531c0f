/*
 * Fills the loading scene with the objects that outlive it, then the canvas, and last the loader
 * that drives the bar and the percentage. The profile root has to exist by the loader's first
 * frame: without it the loader ignores any requested scene and opens its fallback.
 */
#include "profile/LoadScene.h"

#include "core/SharedFrameScene.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "profile/LoadManager.h"
#include "profile/ProfileRoot.h"
#include "services/AdsManager.h"

namespace {

LoadManager& BuildLoadingScreen(engine::Scene& scene) {
  using namespace engine::ui;
  using engine::GameObject;
  GameObject& canvas = MakeCanvas(scene, "LoadCanvas");
  Panel(canvas, "Background", Fill(), {0.07f, 0.09f, 0.16f, 1.0f}, "white");
  // Shares the tower's centre, so the 900 wide glow reaches 270 past the 360 wide picture on each
  // side.
  Panel(canvas, "Glow", Centered(900, 900, 0, 260), {0.25f, 0.45f, 0.9f, 0.25f}, "glow");
  MakeImage(canvas, "Tower", Centered(360, 360, 0, 260), "tower");
  Label(canvas, "Title", "STAGEFRONT", TopStrip(180, 260), {.size = 120, .color = ui_palette::kGold, .bold = true});
  Label(canvas, "Subtitle", "Hold the line.", TopStrip(80, 440), {.size = 46, .color = {0.75f, 0.8f, 0.95f, 1}});
  Label(canvas, "Loading", "Loading", Anchored(anchor::Bottom, 800, 70, 0, 520),
        {.size = 48, .color = {0.85f, 0.88f, 1.0f, 1}});
  Slider& bar =
      MakeSlider(canvas, "Bar", Anchored(anchor::Bottom, 800, 56, 0, 440), {.fillColor = {0.35f, 0.8f, 0.45f, 1}});
  Text& percent = Label(canvas, "Percent", "0%", Anchored(anchor::Bottom, 800, 70, 0, 350), {.size = 52, .bold = true});

  auto& loader = scene.CreateObject("LoadManager").AddComponent<LoadManager>();
  // OnCreate uses neither reference, so setting them after AddComponent is early enough. The
  // loader skips a missing one, so an unset reference would leave the display still while the load
  // goes on.
  loader.loadingSlider = &bar;
  loader.loadText = &percent;
  return loader;
}

}  // namespace

LoadManager& BuildLoadScene(engine::Scene& scene) {
  // Every visit brings the kept objects; only the first copies stay, later ones remove themselves
  // at creation without loading, playing or showing anything.
  BuildProfileRoot(scene);
  BuildSoundsManager(scene);
  BuildServiceManagers(scene);
  BuildPersistentUICanvas(scene);
  return BuildLoadingScreen(scene);
}
