/*
 * Steps a headless battle scene and checks where its cameras and side walls end up. LockCameraX is
 * tried alone on hand-made camera states, while the other tests build the whole scene first. There
 * the onShowFollowCamera event asks the camera manager for a switch, and the camera rig then
 * chooses the live camera and blends to it as the engine steps. The follow camera depends on the
 * army as well, which names a front minion only once a second, so those checks wait in game time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleTestKit.h"
#include "battle/FieldExtrasScene.h"
#include "battle/FollowCamera.h"
#include "battle/GameplayCameraManager.h"
#include "battle/LockCameraX.h"
#include "battle/WallController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Screen.h"
#include "engine/core/Scene.h"

namespace {

using battle_test::BattleSceneFixture;

class BattleCamerasTest : public BattleSceneFixture {
 protected:
  void StepSeconds(float seconds) {
    // At 60 steps a second, 1.1 seconds is 66 steps; rounding keeps a float product just under a
    // whole number from losing a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) engine.Step();
  }
  // Needs BuildScene first, since the result of the search is dereferenced.
  GameplayCameraManager& Manager() { return *engine.ActiveScene().FindComponent<GameplayCameraManager>(); }
  engine::CameraRig& Rig() { return engine.System<engine::CameraRig>(); }
  // The payload has to be boxed as a bool: a boxed float on the same event leaves the cameras as
  // they are.
  void ShowFollow(bool show) { GameEvent::Get(engine, "onShowFollowCamera")->Fire(engine::Box(show)); }
  // A minion of the army, standing still where it is put.
  CharacterUnit& ArmyMinion(engine::Vec2 at) {
    CharacterUnit& unit = PlaceMinion(at, 1.0f, 100.0f);
    // PlaceMinion takes the unit from the pool without entering it in the army's list, so that is
    // done here.
    objects.minions->spawnedCharacterUnits.emplace_back(&unit);
    return unit;
  }
};

TEST(LockCameraXTest, TheCameraKeepsItsXAndStopsAtItsLastHeightBelowTen) {
  struct Case {
    float y;
    float expectedY;
  };
  // One camera through a walk: up to 9.5, into the spawn area, back down.
  const Case walk[] = {{2.0f, 2.0f}, {9.5f, 9.5f}, {10.0f, 9.5f}, {13.0f, 9.5f}, {-4.0f, -4.0f}, {11.0f, -4.0f}};
  // One lock serves the whole walk because it remembers the last height it accepted. 10.0 is
  // already out of bounds, so 10.0 and 13.0 both give 9.5; once -4.0 is accepted, 11.0 gives -4.0.
  LockCameraX lock;
  lock.m_XPosition = 0.5f;
  engine::VirtualCamera camera;
  for (const Case& c : walk) {
    engine::CameraState state{{3.0f, c.y, -10.0f}, 10.0f};
    lock.PostUpdate(camera, state, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(state.position.x, 0.5f) << c.y;
    EXPECT_FLOAT_EQ(state.position.y, c.expectedY) << c.y;
    EXPECT_FLOAT_EQ(state.position.z, -10.0f) << c.y;
  }
  // A camera that was never below 10 stays at 0.
  LockCameraX fresh;
  engine::CameraState high{{0.0f, 12.0f, -10.0f}, 10.0f};
  fresh.PostUpdate(camera, high, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(high.position.y, 0.0f);
}

struct ScreenSize {
  int width, height;
};

class ScreenWallsTest : public BattleCamerasTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ScreenWallsTest, TheWallsStandAtTheScreensEdgesOnItsMiddleRow) {
  const ScreenSize c = GetParam();
  // The size is set before the scene is built, so that the walls are placed from it.
  engine::Screen::Of(engine).SetSize(c.width, c.height);
  BuildScene();
  auto* walls = engine.ActiveScene().FindComponent<WallController>();
  ASSERT_NE(walls, nullptr);
  const engine::Camera* camera = engine::Camera::Main(engine);
  ASSERT_NE(camera, nullptr);
  // kFieldSize is half the view's height in world units, so twice that is spread over the screen's
  // pixel rows.
  const float unitsPerPixel = 2.0f * battle_cameras::kFieldSize / static_cast<float>(c.height);
  const float row = static_cast<float>(c.height / 2);  // whole-number halving
  // An even height puts the row at y 0. At 1281 the row is 640 and the true middle 640.5, so y
  // lies half a pixel below the centre.
  const float y = (row - 0.5f * static_cast<float>(c.height)) * unitsPerPixel;
  const float halfWidth = 0.5f * static_cast<float>(c.width) * unitsPerPixel;
  EXPECT_NEAR(walls->rightPos.x, halfWidth, 1e-4f);
  EXPECT_NEAR(walls->leftPos.x, -halfWidth, 1e-4f);
  EXPECT_NEAR(walls->rightPos.y, y, 1e-4f);
  EXPECT_NEAR(walls->leftPos.y, y, 1e-4f);
  EXPECT_NEAR(walls->rightWall->Position().x, halfWidth, 1e-4f);
  EXPECT_NEAR(walls->leftWall->Position().x, -halfWidth, 1e-4f);
  EXPECT_EQ(walls->rightPos, camera->ScreenToWorld({static_cast<float>(c.width), row, 0.0f}));
}

// A tall phone, the headless screen, and an odd height whose middle row rounds down.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenWallsTest,
                         ::testing::Values(ScreenSize{1080, 2340}, ScreenSize{1080, 1920}, ScreenSize{721, 1281}));

TEST_F(BattleCamerasTest, TheRunScreensSwitchShowsTheFollowCameraAndBringsTheFixedOneBackAfterItsBlend) {
  BuildScene();
  GameplayCameraManager& manager = Manager();
  EXPECT_EQ(Rig().LiveCamera(), manager.normalCamera.Get());

  ShowFollow(true);
  engine.Step();
  EXPECT_EQ(manager.followCamera->priority, 10);
  EXPECT_EQ(manager.normalCamera->priority, 0);
  EXPECT_EQ(Rig().LiveCamera(), manager.followCamera.Get());
  // The next part needs a blend under way, so the test stops here if there is none.
  ASSERT_TRUE(Rig().IsBlending());

  // Back to the fixed camera in mid-blend: the move waits for the blend without holding the frame.
  ShowFollow(false);
  EXPECT_EQ(manager.cameraMoves, 0);
  EXPECT_EQ(manager.PendingMoves(), 1);
  engine.Step();
  EXPECT_EQ(Rig().LiveCamera(), manager.normalCamera.Get());
  int frames = 0;
  // The limit of 600 steps, ten seconds, turns a move that never comes into a failure instead of a
  // hang.
  while (manager.cameraMoves == 0 && frames < 600) {
    engine.Step();
    ++frames;
  }
  EXPECT_EQ(manager.cameraMoves, 1);
  EXPECT_GE(frames, 30);  // about the blend's second
  EXPECT_FALSE(Rig().IsBlending());
  EXPECT_EQ(manager.cameraBrain->Position(), GameplayCameraManager::kHomePos);

  // With no blend under way the camera moves at once, once per call; other payloads are ignored.
  ShowFollow(false);
  ShowFollow(false);
  // One move from the wait above plus one for each of the two calls.
  EXPECT_EQ(manager.cameraMoves, 3);
  GameEvent::Get(engine, "onShowFollowCamera")->Fire(engine::Box(1.0f));
  engine.Step();
  EXPECT_EQ(manager.normalCamera->priority, 10);
  EXPECT_EQ(Rig().LiveCamera(), manager.normalCamera.Get());
}

TEST_F(BattleCamerasTest, TheFollowCameraTracksTheFrontMinionLetsGoWhenItDiesAndPicksUpTheNext) {
  BuildScene();
  FollowCamera* follow = FollowCamera::instance.Get();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->Target(), nullptr);
  StepSeconds(0.5f);
  EXPECT_EQ(follow->Target(), nullptr);  // no minion yet

  CharacterUnit& minion = ArmyMinion({2.0f, 4.0f});
  // A little over one period, so a pick falls inside it wherever the army's timer stands.
  StepSeconds(1.1f);  // the army names its front minion once a second
  ASSERT_EQ(follow->Target(), &minion.gameObject());
  ShowFollow(true);
  StepSeconds(3.0f);
  const engine::Vec3 at = engine::Camera::Main(engine)->Position();
  // The minion stands at x 2, so a camera still at 0 shows that only its height is followed.
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);  // locked x
  EXPECT_NEAR(at.y, minion.Position().y, 0.05f);

  minion.Die();
  // Checked without a step in between: the camera has to let go during Die itself, not at the
  // army's next pick.
  EXPECT_EQ(follow->Target(), nullptr);
  // Long enough for at least one more pick, which must not bring the dead minion back.
  StepSeconds(2.0f);
  EXPECT_EQ(follow->Target(), nullptr);

  CharacterUnit& next = ArmyMinion({-1.0f, -2.0f});
  StepSeconds(1.1f);
  EXPECT_EQ(follow->Target(), &next.gameObject());
}

}  // namespace
