/*
 * Tests how the camera rig picks a live virtual camera and moves the main camera to it, and how
 * the main camera converts between pixels and world points. On each step the active virtual camera
 * with the highest priority wins, follows its target, passes through its extensions and then sets
 * the main camera's position, blended after a switch. Tests change priorities, targets or active
 * flags and then step, because the rig reacts only during a step. Positions are compared after
 * exact frame counts, at 60 frames per second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Keeps the camera on one column and below a ceiling, as the battle's follow camera does.
class LockX : public CameraExtension {
 public:
  float x = 0;
  float maxY = 10;
  int calls = 0;
  // Runs after the follow step has written the raw position, so changes to state replace the
  // followed position instead of being overwritten by it.
  void PostUpdate(VirtualCamera&, CameraState& state, float) override {
    ++calls;
    state.position.x = x;
    state.position.y = std::min(state.position.y, maxY);
  }
};

class CameraRigTest : public ::testing::Test {
 protected:
  // FixedCam is added before FollowCam, and the tie test relies on that order. FixedCam starts as
  // the winner with priority 10 against 0.
  void SetUp() override {
    GameObject& mainObject = scene().CreateObject("Main Camera");
    mainObject.SetPosition({0, 0, -10});
    main = &mainObject.AddComponent<Camera>();
    GameObject& fixedObject = scene().CreateObject("FixedCam");
    fixedObject.SetPosition({0, 0, -10});
    fixed = &fixedObject.AddComponent<VirtualCamera>();
    fixed->priority = 10;
    target = &scene().CreateObject("Minion");
    target->SetPosition({0, 5, 0});
    followCam = &scene().CreateObject("FollowCam").AddComponent<VirtualCamera>();
    followCam->priority = 0;
    followCam->SetFollow(target);
    // A linear blend over 1 s makes positions easy to work out: every frame covers 1/60 of the
    // way.
    rig().defaultBlend = {BlendCurve::Linear, 1.0f};
  }
  Scene& scene() { return engine.ActiveScene(); }
  CameraRig& rig() { return engine.System<CameraRig>(); }
  Vec3 MainPosition() const { return main->gameObject().Position(); }

  Engine engine;
  Camera* main = nullptr;
  VirtualCamera* fixed = nullptr;
  VirtualCamera* followCam = nullptr;
  GameObject* target = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndASwitchBlendsOverTheBlendTime) {
  engine.Step();
  EXPECT_EQ(rig().LiveCamera(), fixed);
  EXPECT_FALSE(rig().IsBlending()) << "the first live camera cuts in";
  EXPECT_EQ(Camera::Main(), main);

  followCam->priority = 20;
  engine.Step();
  EXPECT_EQ(rig().LiveCamera(), followCam);
  EXPECT_TRUE(followCam->IsLive());
  EXPECT_TRUE(rig().IsBlending());
  // The frame of the switch is the blend's start, with no progress yet, so the main camera has not
  // moved.
  EXPECT_EQ(MainPosition(), Vec3(0, 0, -10));
  engine.StepFrames(30);
  EXPECT_TRUE(rig().IsBlending());
  EXPECT_NEAR(MainPosition().y, 2.5f, 1e-3f) << "half way through a linear 1 s blend";
  // This makes 59 frames after the switch, one short of the full second. The next step completes
  // the blend.
  engine.StepFrames(29);
  EXPECT_TRUE(rig().IsBlending());
  engine.Step();
  EXPECT_FALSE(rig().IsBlending());
  EXPECT_EQ(MainPosition(), Vec3(0, 5, -10));

  target->SetPosition({0, 7, 0});
  engine.Step();
  EXPECT_EQ(MainPosition(), Vec3(0, 7, -10)) << "follows its target once live";
}

TEST_F(CameraRigTest, ExtensionRewritesTheRawPositionAfterFollow) {
  auto& lock = followCam->gameObject().AddComponent<LockX>();
  lock.x = 0;
  lock.maxY = 10;
  // The priority goes up before any step, so FollowCam is the first live camera and cuts in. That
  // is why the main camera is already in place after one frame.
  followCam->priority = 20;
  target->SetPosition({3, 20, 0});
  engine.Step();
  EXPECT_EQ(rig().LiveCamera(), followCam);
  EXPECT_GT(lock.calls, 0);
  // Following alone would give (3, 20, -10). The extension sets x to 0 and lowers y to min(20, 10)
  // = 10.
  EXPECT_EQ(followCam->State().position, Vec3(0, 10, -10));
  EXPECT_EQ(followCam->gameObject().Position(), Vec3(0, 10, -10)) << "the camera object is moved to the result";
  EXPECT_EQ(MainPosition(), Vec3(0, 10, -10));

  lock.SetEnabled(false);
  engine.Step();
  EXPECT_EQ(MainPosition(), Vec3(3, 20, -10));
}

TEST_F(CameraRigTest, MissingTargetsTiesAndSwitchedOffCameras) {
  followCam->priority = 10;
  engine.Step();
  EXPECT_EQ(rig().LiveCamera(), followCam) << "equal priority: the most recently activated wins";

  engine.Destroy(*target);
  engine.StepFrames(3);
  EXPECT_EQ(MainPosition(), Vec3(0, 5, -10)) << "a dead target leaves the camera where it was";
  followCam->SetFollow(nullptr);
  engine.Step();
  EXPECT_EQ(MainPosition(), Vec3(0, 5, -10));

  // Switching off the live camera hands over to the next one with a blend, just as a priority
  // change does. The step below is the switch frame, and 60 more finish the blend.
  followCam->gameObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(rig().LiveCamera(), fixed);
  EXPECT_TRUE(rig().IsBlending());
  engine.StepFrames(60);
  EXPECT_FALSE(rig().IsBlending());
  EXPECT_EQ(MainPosition(), Vec3(0, 0, -10));

  fixed->gameObject().SetActive(false);
  main->gameObject().SetPosition({0, 0, -10});
  engine.StepFrames(3);
  EXPECT_EQ(rig().LiveCamera(), nullptr);
  EXPECT_FALSE(rig().IsBlending());
  main->gameObject().SetPosition({1, 2, -10});
  engine.Step();
  EXPECT_EQ(MainPosition(), Vec3(1, 2, -10)) << "with no virtual camera the main camera is left alone";
}

TEST_F(CameraRigTest, SwitchInMidBlendStartsFromWhatIsOnScreen) {
  // Makes FixedCam live first. Without this step FollowCam would be the first live camera and cut
  // in, and there would be no blend to interrupt.
  engine.Step();
  followCam->priority = 20;
  engine.StepFrames(31);  // switch frame + 30: half way, y = 2.5
  const Vec3 seen = MainPosition();
  followCam->priority = 0;
  engine.Step();
  EXPECT_TRUE(rig().IsBlending());
  // The new blend starts at the position last shown, y = 2.5, and its first frame has no progress
  // yet, so nothing moves.
  EXPECT_EQ(MainPosition(), seen) << "no jump back to the start of the first blend";
  engine.StepFrames(60);
  EXPECT_EQ(MainPosition(), Vec3(0, 0, -10));

  // A camera's own blend time of 0 takes the place of the rig's 1 s default.
  followCam->blendInTime = 0;  // this camera cuts in
  followCam->priority = 20;
  engine.Step();
  EXPECT_FALSE(rig().IsBlending());
  EXPECT_EQ(MainPosition(), Vec3(0, 5, -10));
}

TEST_F(CameraRigTest, ScreenAndWorldPointsRoundTrip) {
  Screen& screen = Screen::Of(engine);
  EXPECT_EQ(screen.Width(), 1080);
  EXPECT_EQ(screen.Height(), 1920);
  // The size is half the view's height, so 5 shows 10 units from top to bottom and 10 x 1080 /
  // 1920 = 5.625 across. The z passed to ScreenToWorld is the distance in front of the camera: 10
  // from a camera at z = -10 lands on z = 0.
  main->orthographicSize = 5;
  // Walls go at the screen's left and right edges, half way up.
  const Vec3 left = main->ScreenToWorld({0, 960, 10});
  const Vec3 right = main->ScreenToWorld({1080, 960, 10});
  EXPECT_NEAR(left.x, -2.8125f, 1e-5f);  // 5 x 1080 / 1920
  EXPECT_NEAR(right.x, 2.8125f, 1e-5f);
  EXPECT_NEAR(left.y, 0.0f, 1e-5f);
  EXPECT_NEAR(left.z, 0.0f, 1e-5f);
  EXPECT_NEAR(main->ViewSize().x, 5.625f, 1e-5f);

  main->gameObject().SetPosition({3, -4, -10});
  // Covers two opposite corners, the centre, a fractional pixel and a point near an edge, with the
  // camera off the origin so that a forgotten offset would show.
  const Vec2 pixels[] = {{0, 0}, {1080, 1920}, {540, 960}, {123.5f, 1777}, {1079, 1}};
  for (Vec2 p : pixels) {
    const Vec3 world = main->ScreenToWorld({p.x, p.y, 10});
    const Vec3 back = main->WorldToScreen(world);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, 10.0f, 1e-5f);
  }
  EXPECT_NEAR(main->ScreenToWorld({540, 960, 0}).x, 3.0f, 1e-5f);
  // The camera is at y = -4 and the top edge lies 5 units above it, which gives 1.
  EXPECT_NEAR(main->ScreenToWorld({540, 1920, 0}).y, 1.0f, 1e-5f) << "y grows upwards from the bottom row";

  // On a square screen the half width equals the half height of 5, so the left edge is at 3 - 5 =
  // -2. The camera must pick up the new size without a step.
  screen.SetSize(1000, 1000);
  EXPECT_NEAR(main->ScreenToWorld({0, 500, 0}).x, 3.0f - 5.0f, 1e-5f);
}

}  // namespace
