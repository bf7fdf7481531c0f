// Edge cases of the core found by the lifecycle stress test, one small fixture each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Counts its calls; optional hooks let a test act from inside a callback.
class Counter : public Component {
 public:
  int creates = 0, enables = 0, disables = 0, firsts = 0, frames = 0, destroyeds = 0;
  std::function<void(Counter&)> onCreate, onEnable, onDisable, onDestroyed, onFrame;

 protected:
  void OnCreate() override {
    ++creates;
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override {
    ++enables;
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    ++disables;
    if (onDisable) onDisable(*this);
  }
  void OnFirstFrame() override { ++firsts; }
  void OnFrame() override {
    ++frames;
    if (onFrame) onFrame(*this);
  }
  void OnDestroyed() override {
    ++destroyeds;
    if (onDestroyed) onDestroyed(*this);
  }
};

TEST(CoreEdgeCase, SetParentRefusesCyclesAndDeadObjects) {
  Engine engine;
  Scene& s = engine.ActiveScene();
  GameObject& a = s.CreateObject("A");
  GameObject& b = s.CreateObject("B", &a);
  GameObject& c = s.CreateObject("C", &b);
  a.SetParent(&c);  // into its own subtree
  EXPECT_EQ(a.Parent(), nullptr);
  a.SetParent(&a);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(c.Parent(), &b);

  GameObject& loose = s.CreateObject("Loose");
  GameObject& dead = s.CreateObject("Dead");
  engine.Destroy(dead);
  loose.SetParent(&dead);
  EXPECT_EQ(loose.Parent(), nullptr) << "a destroyed object takes no children";
  engine.Destroy(loose);
  loose.SetParent(&a);
  EXPECT_TRUE(a.Children().size() == 1 && a.Children()[0] == &b) << "a destroyed object joins no tree";
  engine.StepFrames(2);
}

}  // namespace
