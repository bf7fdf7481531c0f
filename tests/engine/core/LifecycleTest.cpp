/*
 * Checks when the engine runs component callbacks, and in what order, during scene builds,
 * activation, destruction, scene changes and template copies. The tests drive the engine by hand,
 * so a frame runs only where one of them steps it. Probe components append their callbacks to a
 * string vector through a global pointer, which the fixture aims at its own vector for the length
 * of a test. Order is checked by comparing that vector, whole or by its last entry. Per-frame
 * calls are only counted, so they never show up in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Null except between SetUp and TearDown; Note then records nothing.
std::vector<std::string>* gTrace = nullptr;

// Records every callback as "name:call".
class Probe : public Component {
 public:
  explicit Probe(std::string l = "") : label(std::move(l)) {}
  std::string label;
  // Both hooks run after their callback is noted, so what a hook causes lands later in the trace:
  // "R1:create" precedes the "R1:destroyed" that its hook brings about.
  std::function<void(Probe&)> onCreate;
  std::function<void(Probe&)> onFirstFrame;
  int frames = 0;

 protected:
  void Note(const char* what) {
    if (gTrace) gTrace->push_back(label + ":" + what);
  }
  void OnCreate() override {
    Note("create");
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override {
    Note("first");
    if (onFirstFrame) onFirstFrame(*this);
  }
  void OnFrame() override { ++frames; }
  void OnDisable() override { Note("disable"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  // On an active object outside a build, OnCreate has already run when this returns, so an
  // onCreate hook set on the result comes too late. Inside a scene builder it is still in time.
  Probe& AddProbe(GameObject& o, std::string label) {
    return o.AddComponent<Probe>(std::move(label));
  }
  std::vector<std::string> trace;
  // Declared after trace, so it is destroyed first. TearDown has cleared gTrace by then, so
  // callbacks during the engine's shutdown leave no entries.
  Engine engine;
};

TEST_F(LifecycleTest, SceneBuildRunsCreationAfterEveryObjectExists) {
  std::string seenOther;
  engine.RegisterScene("Test", [&](Scene& s) {
    auto& a = s.CreateObject("A");
    auto& pa = AddProbe(a, "A");
    pa.onCreate = [&](Probe& self) {
      // Creation code can reach objects built after it.
      GameObject* b = self.GetScene().Find("B");
      seenOther = b && b->GetComponent<Probe>() ? "found" : "missing";
    };
    auto& b = s.CreateObject("B");
    AddProbe(b, "B");
    EXPECT_TRUE(trace.empty()) << "no callback may run while the scene is being built";
  });
  engine.LoadSceneNow("Test");
  EXPECT_EQ(seenOther, "found");
  // Create and enable run as a pair for one component before the next one's turn, not all creates
  // first.
  EXPECT_EQ(trace, (std::vector<std::string>{"A:create", "A:enable", "B:create", "B:enable"}));
  engine.Step();
  EXPECT_EQ(trace.back(), "B:first");
  EXPECT_EQ(engine.ActiveScene().Find("A")->GetComponent<Probe>()->frames, 1);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
  engine.RegisterScene("Test", [&](Scene& s) {
    auto& parent = s.CreateObject("Parent");
    // Switched off before the child exists: the child's own switch is never touched, and it waits
    // only because of its parent.
    parent.SetActive(false);
    auto& child = s.CreateObject("Child", &parent);
    AddProbe(child, "C");
  });
  engine.LoadSceneNow("Test");
  engine.StepFrames(3);
  EXPECT_TRUE(trace.empty());
  GameObject* parent = engine.ActiveScene().Find("Parent");
  parent->SetActive(true);
  // Creation runs inside SetActive itself, with no step needed; only the first frame waits for
  // one.
  EXPECT_EQ(trace, (std::vector<std::string>{"C:create", "C:enable"}));
  engine.Step();
  EXPECT_EQ(trace.back(), "C:first");
  auto* probe = engine.ActiveScene().Find("Child")->GetComponent<Probe>();
  EXPECT_EQ(probe->frames, 1);
  parent->SetActive(false);
  engine.StepFrames(2);
  EXPECT_EQ(probe->frames, 1) << "per-frame work stops while inactive";
  EXPECT_EQ(trace.back(), "C:disable");
  parent->SetActive(true);
  engine.Step();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "C:first"), 1) << "first frame runs once per component";
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "C:create"), 1);
}

TEST_F(LifecycleTest, DestroyDuringCreationSuppressesTheRestOfThatObject) {
  bool codeAfterDestroyRan = false;
  engine.RegisterScene("Test", [&](Scene& s) {
    auto& root = s.CreateObject("Root");
    auto& first = AddProbe(root, "R1");
    first.onCreate = [&](Probe& self) {
      // The running closure is stored in the probe being destroyed, so the code after this call
      // relies on the object's memory lasting beyond Destroy.
      self.GetEngine().Destroy(self.gameObject());
      codeAfterDestroyRan = true;
    };
    AddProbe(root, "R2");
    auto& child = s.CreateObject("Child", &root);
    AddProbe(child, "C");
    auto& other = s.CreateObject("Other");
    AddProbe(other, "O");
  });
  engine.LoadSceneNow("Test");
  engine.StepFrames(2);
  EXPECT_TRUE(codeAfterDestroyRan);
  // R1 was created, so it is told of its destruction; nothing else of the tree runs.
  EXPECT_EQ(trace, (std::vector<std::string>{"R1:create", "R1:destroyed", "O:create", "O:enable", "O:first"}));
}

TEST_F(LifecycleTest, HandlesReadAbsentOnceDestroyed) {
  engine.RegisterScene("Test", [&](Scene& s) { AddProbe(s.CreateObject("A"), "A"); });
  engine.LoadSceneNow("Test");
  GameObject* a = engine.ActiveScene().Find("A");
  Ref<GameObject> obj(a);
  Ref<Probe> probe(a->GetComponent<Probe>());
  ASSERT_TRUE(obj && probe);
  engine.Destroy(*a);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(probe);
  EXPECT_EQ(engine.ActiveScene().Find("A"), nullptr);
  engine.Step();  // memory freed here; handles stay absent, even if the slot is reused
  auto& fresh = engine.ActiveScene().CreateObject("Fresh");
  EXPECT_FALSE(obj);
  // A dead handle still reports its old id, and a new object gets a different one, which keeps the
  // handle absent if the memory is reused.
  EXPECT_NE(Ref<GameObject>(&fresh).Id(), obj.Id());
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButKeptObjects) {
  engine.RegisterScene("One", [&](Scene& s) {
    auto& kept = s.CreateObject("Kept");
    auto& p = AddProbe(kept, "K");
    // Runs once the builder is done, well before scene Two is requested.
    p.onCreate = [](Probe& self) { self.GetEngine().KeepAcrossScenes(self.gameObject()); };
    AddProbe(s.CreateObject("Local"), "L");
  });
  engine.RegisterScene("Two", [&](Scene& s) { AddProbe(s.CreateObject("Other"), "T"); });
  engine.LoadSceneNow("One");
  engine.Step();
  Ref<GameObject> local(engine.Find("Local"));
  engine.LoadScene("Two");
  EXPECT_TRUE(local) << "a load waits for the start of the next frame";
  engine.Step();
  EXPECT_FALSE(local);
  // Searched through the engine because a kept object no longer belongs to the active scene.
  EXPECT_NE(engine.Find("Kept"), nullptr);
  EXPECT_NE(engine.Find("Other"), nullptr);
  EXPECT_EQ(engine.ActiveScene().Name(), "Two");
}

TEST_F(LifecycleTest, InstantiateRunsCreationBeforeReturningAndFirstFrameLater) {
  // The reference return type must be spelled out: a lambda with a deduced return type would
  // return the object by value.
  auto build = [&](Scene& s) -> GameObject& {
    auto& root = s.CreateObject("Copy");
    AddProbe(root, "Copy");
    AddProbe(s.CreateObject("Part", &root), "Part");
    return root;
  };
  GameObject& copy = engine.Instantiate(build);
  EXPECT_EQ(trace, (std::vector<std::string>{"Copy:create", "Copy:enable", "Part:create", "Part:enable"}));
  // The caller sets fields now; the copy reads them on its first frame.
  auto* probe = copy.GetComponent<Probe>();
  // Stays -1 if the hook never runs; 0 shows that the first frame came before the first OnFrame.
  int seen = -1;
  probe->onFirstFrame = [&](Probe& self) { seen = self.frames; };
  engine.Step();
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(probe->frames, 1);
}

TEST_F(LifecycleTest, FirstFramesRunInCreationOrderBeforePerFrameCalls) {
  engine.RegisterScene("Test", [&](Scene& s) {
    AddProbe(s.CreateObject("A"), "A");
    AddProbe(s.CreateObject("B"), "B");
  });
  engine.LoadSceneNow("Test");
  trace.clear();
  // A component added during play gets creation at once, first frame on the next frame.
  auto& late = engine.ActiveScene().CreateObject("Late");
  // A and B have not been stepped yet, so all three first frames fall due in the same step.
  auto& lp = AddProbe(late, "Late");
  EXPECT_EQ(trace, (std::vector<std::string>{"Late:create", "Late:enable"}));
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"Late:create", "Late:enable", "A:first", "B:first", "Late:first"}));
  EXPECT_EQ(lp.frames, 1);
}

}  // namespace
