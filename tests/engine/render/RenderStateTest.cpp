#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PerlinNoise.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

TEST(TrailRendererTest, RecordsMovementAndForgetsOldPoints) {
  Engine engine;
  GameObject& orb = engine.ActiveScene().CreateObject("Orb");
  auto& trail = orb.AddComponent<TrailRenderer>();
  trail.time = 0.51f;  // off the frame grid, so no point sits on the expiry boundary
  trail.minVertexDistance = 0.1f;

  engine.Step();
  EXPECT_EQ(trail.PositionCount(), 1);
  orb.SetPosition({0.05f, 0, 0});
  engine.Step();
  EXPECT_EQ(trail.PositionCount(), 1) << "moves shorter than minVertexDistance add nothing";
  for (int i = 1; i <= 10; ++i) {
    orb.SetPosition({static_cast<float>(i), 0, 0});
    engine.Step();
  }
  EXPECT_EQ(trail.Points().back().position, Vec3(10, 0, 0));
  // Frame 37 now: points laid at frames 7..12 are younger than 0.51 s.
  engine.StepFrames(25);
  EXPECT_EQ(trail.PositionCount(), 6);
  engine.StepFrames(10);
  ASSERT_EQ(trail.PositionCount(), 1) << "a still object keeps only where it is: no ribbon";
  EXPECT_EQ(trail.Points()[0].position, Vec3(10, 0, 0));

  orb.SetPosition({0, 0, 0});
  engine.Step();
  orb.SetPosition({3, 0, 0});
  trail.Clear();  // teleport: the trail must not draw a line from the old place
  engine.Step();
  ASSERT_EQ(trail.PositionCount(), 1);
  EXPECT_EQ(trail.Points()[0].position, Vec3(3, 0, 0));
}

TEST(RendererStateTest, MaterialParametersArePerRenderer) {
  Engine engine;
  auto& a = engine.ActiveScene().CreateObject("A").AddComponent<LineRenderer>();
  auto& b = engine.ActiveScene().CreateObject("B").AddComponent<SpriteRenderer>("tower", Color::White(), 3);
  a.material = Material("Glow");
  b.material = a.material;
  a.material.SetFloat("_Glow", 1.2f);
  EXPECT_FLOAT_EQ(a.material.GetFloat("_Glow"), 1.2f);
  EXPECT_FALSE(b.material.HasFloat("_Glow"));
  EXPECT_FLOAT_EQ(b.material.GetFloat("_Glow", 1.0f), 1.0f);
  EXPECT_EQ(b.sortingOrder, 3);

  b.visible = false;
  EXPECT_FALSE(b.IsDrawn());
  b.visible = true;
  b.gameObject().SetActive(false);
  EXPECT_FALSE(b.IsDrawn());

  a.SetPositionCount(2);
  a.SetPosition(1, {0, 4, 0});
  a.SetPosition(2, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(a.PositionCount(), 2);
  EXPECT_EQ(a.GetPosition(1), Vec3(0, 4, 0));
}

TEST(TextureTest, PixelsAreSetOnTheCopyAndApplyPublishesThem) {
  Texture tex(4, 2);
  EXPECT_EQ(tex.Pixels().size(), 8u);
  const Color red{1, 0, 0, 1};
  tex.SetPixel(3, 1, red);
  tex.SetPixel(4, 0, red);   // outside: ignored
  tex.SetPixel(-1, 0, red);  // outside: ignored
  EXPECT_EQ(tex.GetPixel(3, 1), red);
  EXPECT_EQ(tex.Pixels()[7], red) << "row-major from the bottom row";
  EXPECT_EQ(tex.GetPixel(4, 0), Color::Clear());
  EXPECT_TRUE(tex.HasUnappliedChanges());
  EXPECT_EQ(tex.Version(), 0u);
  tex.Apply();
  EXPECT_FALSE(tex.HasUnappliedChanges());
  EXPECT_EQ(tex.Version(), 1u);
}

TEST(PerlinNoiseTest, SmoothDeterministicAndWithinZeroToOne) {
  float lo = 1, hi = 0;
  double sum = 0;
  int n = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      const float x = (1234.0f + static_cast<float>(i)) * 0.037f, y = (1234.0f + static_cast<float>(j)) * 0.037f;
      const float v = PerlinNoise(x, y);
      ASSERT_GE(v, 0.0f);
      ASSERT_LE(v, 1.0f);
      ASSERT_EQ(v, PerlinNoise(x, y));
      // Close samples give close values.
      ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - v), 0.01f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v;
      ++n;
    }
  }
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  EXPECT_NEAR(sum / n, 0.5, 0.05);
  EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f) << "zero on the lattice";
  EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f));
  EXPECT_FLOAT_EQ(PerlinNoise(-2.5f, 1e30f), PerlinNoise(-2.5f, 1e30f));
}

}  // namespace
