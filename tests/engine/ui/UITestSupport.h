#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISystem.h"

// A canvas at the reference resolution (1080 x 1920, so canvas pixels are screen pixels) in the
// loaded scene, objects created outside a build (their creation calls run as they are added).
class UITest : public ::testing::Test {
 protected:
  engine::Scene& scene() { return engine.ActiveScene(); }
  engine::ui::UISystem& ui() { return engine.System<engine::ui::UISystem>(); }
  engine::GameObject& MakeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    return engine::ui::MakeCanvas(scene(), std::move(name), {.sortOrder = sortOrder});
  }

  engine::Engine engine;
};

inline void ExpectRect(const engine::ui::Rect& got, engine::ui::Rect want, const char* what = "") {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what;
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what;
  EXPECT_NEAR(got.max.x, want.max.x, 1e-3f) << what;
  EXPECT_NEAR(got.max.y, want.max.y, 1e-3f) << what;
}
