#include "engine/core/SingleInstance.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A manager built by a scene that is visited more than once, like the sound player.
class Jukebox : public Component, public SingleInstance<Jukebox> {
 public:
  bool setUp = false;
  bool wasDuplicate = false;

 protected:
  void OnCreate() override {
    if (!ClaimInstance()) {
      wasDuplicate = true;
      return;
    }
    setUp = true;
    GetEngine().KeepAcrossScenes(gameObject());
  }
};

class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene("Home", [](Scene& s) { s.CreateObject("Jukebox").AddComponent<Jukebox>(); });
    engine.RegisterScene("Battle", [](Scene& s) { s.CreateObject("Field"); });
  }
  void TearDown() override { EXPECT_FALSE(Jukebox::instance) << "the slot reads absent once the engine is gone"; }

  std::optional<Engine> owner{std::in_place};
  Engine& engine = *owner;
};

TEST_F(SingleInstanceTest, FirstIsKeptLaterCopiesDestroyThemselvesAndTheSlotFreesWhenTheFirstGoes) {
  engine.LoadSceneNow("Home");
  Jukebox* first = Jukebox::instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->setUp);

  // Coming back builds a second copy: it reports the duplicate, sets nothing up and goes.
  engine.LoadSceneNow("Battle");
  engine.LoadSceneNow("Home");
  EXPECT_EQ(Jukebox::instance.Get(), first) << "the first stays the instance";
  if (GameObject* o = engine.ActiveScene().Find("Jukebox")) {  // there until destruction runs
    ASSERT_NE(o->GetComponent<Jukebox>(), nullptr);
    EXPECT_TRUE(o->GetComponent<Jukebox>()->wasDuplicate);
    EXPECT_FALSE(o->GetComponent<Jukebox>()->setUp);
  }
  engine.Step();
  EXPECT_EQ(engine.ActiveScene().Find("Jukebox"), nullptr) << "the copy destroyed its own object";
  EXPECT_EQ(Jukebox::instance.Get(), first);

  // The kept one goes: the slot is free, and the next one created takes it.
  engine.Destroy(first->gameObject());
  engine.Step();
  EXPECT_FALSE(Jukebox::instance);
  engine.LoadSceneNow("Home");
  ASSERT_TRUE(Jukebox::instance);
  EXPECT_TRUE(Jukebox::instance->setUp);
  EXPECT_FALSE(Jukebox::instance->wasDuplicate);
  owner.reset();
}

}  // namespace
