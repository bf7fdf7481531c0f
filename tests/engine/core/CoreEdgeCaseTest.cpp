// Edge cases of the core found by the lifecycle stress test, one small fixture each.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/event/Delegate.h"
#include "engine/event/ResponseList.h"

using namespace engine;

namespace {

// Counts its calls; optional hooks let a test act from inside a callback.
class Counter : public Component {
 public:
  int creates = 0, enables = 0, disables = 0, firsts = 0, frames = 0, destroyeds = 0, ticks = 0;
  void Tick() { ++ticks; }
  void Add(int n) { ticks += n; }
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

// A tree lives in one scene. Before, a child could sit in another scene than its parent: a scene
// row under a kept canvas was freed with its scene while the canvas still listed it.
TEST(CoreEdgeCase, ChildrenFollowTheirParentsScene) {
  Engine engine;
  engine.RegisterScene("One", [](Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Counter>().onCreate = [](Counter& c) { c.GetEngine().KeepAcrossScenes(c.gameObject()); };
    s.CreateObject("Toast").AddComponent<Counter>();
    s.CreateObject("Holder").AddComponent<Counter>();
  });
  engine.RegisterScene("Two", [](Scene& s) {
    // A builder may put a row under the kept canvas: the row is kept with it.
    s.CreateObject("Row", s.GetEngine().Find("Canvas")).AddComponent<Counter>();
  });
  engine.LoadSceneNow("One");
  GameObject* canvas = engine.Find("Canvas");
  GameObject* toast = engine.Find("Toast");
  Ref<Counter> holder(engine.Find("Holder")->GetComponent<Counter>());
  toast->SetParent(canvas);
  EXPECT_EQ(&toast->GetScene(), &engine.PersistentScene());
  // A kept object put under a scene object goes with that scene.
  GameObject& kept = engine.PersistentScene().CreateObject("KeptChild");
  Ref<Counter> keptProbe(&kept.AddComponent<Counter>());
  kept.SetParent(&holder->gameObject());
  EXPECT_EQ(&kept.GetScene(), &engine.ActiveScene());

  engine.LoadScene("Two");
  engine.StepFrames(2);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(keptProbe);
  ASSERT_NE(engine.Find("Toast"), nullptr);
  EXPECT_EQ(engine.Find("Toast")->Parent(), engine.Find("Canvas"));
  GameObject* row = engine.Find("Row");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(&row->GetScene(), &engine.PersistentScene());
  EXPECT_EQ(row->GetComponent<Counter>()->creates, 1) << "the row was still part of the scene's build";
  engine.LoadScene("One");
  engine.StepFrames(2);
  EXPECT_NE(engine.Find("Row"), nullptr);
  EXPECT_EQ(engine.Find("Canvas")->Children().size(), 2u);
}

// Code after a Destroy still runs, and it may build: what it makes on a dead object, under a dead
// parent or in a scene being unloaded must die with it, uncalled. Before, such components stayed in
// the per-frame list after their memory was freed, and objects made during an unload outlived
// their scene.
TEST(CoreEdgeCase, WhatIsMadeOnDeadObjectsOrDuringAnUnloadIsBornDead) {
  Engine engine;
  std::vector<Ref<GameObject>> madeLate;
  std::vector<Ref<Counter>> addedLate;
  int lateCalls = 0;
  auto countLate = [&](Counter& c) {
    c.onCreate = [&](Counter&) { ++lateCalls; };
    addedLate.emplace_back(&c);
  };
  engine.RegisterScene("One", [&](Scene& s) {
    GameObject& o = s.CreateObject("Dier");
    o.AddComponent<Counter>().onDestroyed = [&](Counter& self) {
      GameObject& dead = self.gameObject();
      countLate(dead.AddComponent<Counter>());  // on its own, dead object
      GameObject& under = self.GetScene().CreateObject("UnderDead", &dead);
      madeLate.emplace_back(&under);
      countLate(under.AddComponent<Counter>());
      // In the scene being unloaded (at the load below), directly and as a template copy.
      GameObject& spawned = self.GetScene().CreateObject("Spawned");
      madeLate.emplace_back(&spawned);
      countLate(spawned.AddComponent<Counter>());
      GameObject& copy = self.GetEngine().Instantiate([&](Scene& sc) -> GameObject& {
        GameObject& root = sc.CreateObject("Copy");
        countLate(root.AddComponent<Counter>());
        return root;
      });
      madeLate.emplace_back(&copy);
    };
  });
  engine.RegisterScene("Two", [](Scene& s) { s.CreateObject("Next"); });
  engine.LoadSceneNow("One");
  engine.Step();
  engine.LoadScene("Two");
  engine.StepFrames(3);
  ASSERT_EQ(madeLate.size(), 3u);
  ASSERT_EQ(addedLate.size(), 4u);
  for (auto& o : madeLate) EXPECT_FALSE(o);
  for (auto& c : addedLate) EXPECT_FALSE(c);
  EXPECT_EQ(lateCalls, 0);
  EXPECT_EQ(engine.Find("Spawned"), nullptr);
  EXPECT_NE(engine.Find("Next"), nullptr);
}

// Destroying an object outside a scene load: its own late additions die too, the rest of the scene
// is untouched.
TEST(CoreEdgeCase, ComponentAddedAfterDestroyInTheSameCallbackNeverRuns) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateObject("O");
  Counter* late = nullptr;
  o.AddComponent<Counter>().onFrame = [&](Counter& self) {
    if (late) return;
    self.GetEngine().Destroy(self.gameObject());
    late = &self.gameObject().AddComponent<Counter>();
    EXPECT_FALSE(late->IsAlive());
  };
  GameObject& other = engine.ActiveScene().CreateObject("Other");
  Counter& keeps = other.AddComponent<Counter>();
  engine.StepFrames(4);
  EXPECT_EQ(keeps.frames, 4);
}

// Code after a Destroy may still reorder or keep its dead object. Before, a sibling move put the
// dead child back into its living parent's list (freed at the end of the frame, still listed), and
// keeping a dead child moved its living parent's whole tree into the kept set.
TEST(CoreEdgeCase, DeadChildStaysOutOfItsParentAndIsNotKept) {
  Engine engine;
  engine.RegisterScene("One", [](Scene& s) {
    GameObject& parent = s.CreateObject("Parent");
    s.CreateObject("Sibling", &parent);
    s.CreateObject("Child", &parent).AddComponent<Counter>().onDestroyed = [](Counter& self) {
      self.gameObject().SetSiblingIndex(0);
      self.gameObject().SetAsLastSibling();
      self.GetEngine().KeepAcrossScenes(self.gameObject());
    };
  });
  engine.RegisterScene("Two", [](Scene&) {});
  engine.LoadSceneNow("One");
  GameObject* parent = engine.Find("Parent");
  engine.Destroy(*engine.Find("Child"));
  ASSERT_EQ(parent->Children().size(), 1u);
  EXPECT_EQ(parent->Children()[0]->Name(), "Sibling");
  EXPECT_EQ(&parent->GetScene(), &engine.ActiveScene());
  engine.Step();
  EXPECT_EQ(parent->Children().size(), 1u);
  engine.LoadScene("Two");
  engine.Step();
  EXPECT_EQ(engine.Find("Parent"), nullptr);
}

// An object that already lives may join a tree still being built (a template copy adopting it),
// and the builder may switch that tree off. Before, the switch was skipped for the whole subtree,
// so the adopted object kept running its per-frame calls while inactive.
TEST(CoreEdgeCase, SettledObjectUnderATreeBeingBuiltFollowsItsSwitches) {
  Engine engine;
  GameObject& outsider = engine.ActiveScene().CreateObject("Outsider");
  Counter& c = outsider.AddComponent<Counter>();
  engine.Step();
  GameObject& copy = engine.Instantiate([&](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("Copy");
    root.AddComponent<Counter>();
    outsider.SetParent(&root);
    root.SetActive(false);
    EXPECT_EQ(c.disables, 1) << "the settled child is switched off at once";
    EXPECT_EQ(root.GetComponent<Counter>()->creates, 0) << "the copy's own calls still wait";
    return root;
  });
  EXPECT_FALSE(c.IsActiveAndEnabled());
  engine.StepFrames(2);
  EXPECT_EQ(c.frames, 1);
  copy.SetActive(true);
  EXPECT_EQ(c.enables, 2);
  EXPECT_EQ(copy.GetComponent<Counter>()->creates, 1);
  engine.Step();
  EXPECT_EQ(c.frames, 2);
}

// A disable callback may move a child elsewhere while its parent is being switched off. Before, the
// move compared a before/after state that was still changing, and the child, now under an inactive
// object, kept its per-frame calls.
TEST(CoreEdgeCase, ChildMovedAwayDuringASwitchOffEndsWhereItNowIs) {
  Engine engine;
  Scene& s = engine.ActiveScene();
  GameObject& parent = s.CreateObject("Parent");
  GameObject& child = s.CreateObject("Child", &parent);
  GameObject& shelf = s.CreateObject("Shelf");
  GameObject& lit = s.CreateObject("Lit");
  shelf.SetActive(false);
  Counter& moved = child.AddComponent<Counter>();
  Counter& mover = parent.AddComponent<Counter>();
  for (GameObject* target : {&shelf, &lit}) {
    child.SetParent(&parent);
    parent.SetActive(true);
    engine.Step();
    const int frames = moved.frames;
    mover.onDisable = [&child, target](Counter&) { child.SetParent(target); };
    parent.SetActive(false);
    engine.StepFrames(2);
    EXPECT_EQ(moved.IsActiveAndEnabled(), target == &lit);
    EXPECT_EQ(moved.frames, frames + (target == &lit ? 2 : 0)) << target->Name();
    EXPECT_EQ(moved.enables - moved.disables, target == &lit ? 1 : 0);
    mover.onDisable = nullptr;
  }
}

// A disable callback of a component being destroyed may try to switch it on again. Before, it got a
// second OnEnable and was destroyed while enabled.
TEST(CoreEdgeCase, DisableCallbackDuringDestroyCannotEnableAgain) {
  Engine engine;
  for (bool wholeObject : {true, false}) {
    GameObject& o = engine.ActiveScene().CreateObject("O");
    Counter& c = o.AddComponent<Counter>();
    c.onDisable = [](Counter& self) {
      self.SetEnabled(false);
      self.SetEnabled(true);
      self.gameObject().SetActive(false);
      self.gameObject().SetActive(true);
    };
    if (wholeObject)
      engine.Destroy(o);
    else
      engine.Destroy(c);
    EXPECT_EQ(c.enables, 1);
    EXPECT_EQ(c.disables, 1);
    EXPECT_EQ(c.destroyeds, 1);
    engine.Step();
  }
}

class Looper : public Component {
 public:
  int ticks = 0;
  Sequence Loop() {
    for (;;) {
      ++ticks;
      co_await WaitFrame();
    }
  }
};

// A wait condition is game code and may stop or destroy its own sequence's owner. Before, the
// condition's own frame was freed while it ran, or the sequence resumed on a dead owner.
TEST(CoreEdgeCase, WaitConditionMayStopOrDestroyItsOwnSequence) {
  enum class Act { Stop, Deactivate, DestroyComponent, DestroyObject };
  for (Act act : {Act::Stop, Act::Deactivate, Act::DestroyComponent, Act::DestroyObject}) {
    Engine engine;
    GameObject& o = engine.ActiveScene().CreateObject("O");
    Looper& c = o.AddComponent<Looper>();
    int resumed = 0;
    auto seq = [](Looper& self, Act a, int& out) -> Sequence {
      co_await WaitUntil{[&self, a] {
        Engine& e = self.GetEngine();
        if (a == Act::Stop) self.StopAllSequences();
        if (a == Act::Deactivate) self.gameObject().SetActive(false);
        if (a == Act::DestroyComponent) e.Destroy(self);
        if (a == Act::DestroyObject) e.Destroy(self.gameObject());
        return true;
      }};
      ++out;
    };
    c.StartSequence(seq(c, act, resumed));
    engine.StepFrames(3);
    EXPECT_EQ(resumed, 0) << static_cast<int>(act);
    EXPECT_EQ(engine.LiveSequenceCount(), 0u);
  }
}

// Creation code starts sequences (the hub starts one as it is created). Before, the start was
// refused because OnEnable had not run yet. It is still refused for a disabled component, and a
// switch-off inside the same OnCreate stops it for good.
class StartsInCreate : public Looper {
 public:
  bool toggle = false;

 protected:
  void OnCreate() override {
    StartSequence(Loop());
    if (toggle) {
      gameObject().SetActive(false);
      gameObject().SetActive(true);
    }
  }
};

TEST(CoreEdgeCase, SequenceStartedInOnCreateRunsUntilTheOwnerIsSwitchedOff) {
  struct Case {
    bool enabled;
    bool toggle;
    int ticks;  // after two frames
  };
  for (const Case& k : {Case{true, false, 3}, Case{false, false, 0}, Case{true, true, 1}}) {
    Engine engine;
    GameObject& o = engine.ActiveScene().CreateObject("O");
    o.SetActive(false);
    auto& c = o.AddComponent<StartsInCreate>();
    c.toggle = k.toggle;
    c.SetEnabled(k.enabled);
    o.SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(c.ticks, k.ticks) << "enabled " << k.enabled << ", toggled " << k.toggle;
  }
}

// A stop from inside a running sequence reaches that sequence too (at its next wait), also during
// its first run inside StartSequence; the others of the owner stop at once.
TEST(CoreEdgeCase, StopAllSequencesFromInsideASequenceStopsItAtItsNextWait) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateObject("O");
  Looper& c = o.AddComponent<Looper>();
  c.StartSequence(c.Loop());
  int after = 0;
  auto stopper = [](Looper& self, int& out, bool waitFirst) -> Sequence {
    if (waitFirst) co_await WaitFrame();
    self.StopAllSequences();
    ++out;  // the rest of this step still runs
    co_await WaitFrame();
    ++out;
  };
  c.StartSequence(stopper(c, after, false));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
  c.StartSequence(c.Loop());
  c.StartSequence(stopper(c, after, true));
  engine.StepFrames(3);
  EXPECT_EQ(after, 2);
  EXPECT_EQ(c.ticks, 3) << "two loops' first runs and one resume before the stop";
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
}

// Dropping a sequence destroys its frame, and the destructors of its locals are game code: here
// one starts many sequences, growing the engine's list while the drop is under way.
TEST(CoreEdgeCase, DroppedSequenceFrameMayStartSequencesFromItsDestructors) {
  Engine engine;
  Looper& other = engine.ActiveScene().CreateObject("Other").AddComponent<Looper>();
  GameObject& o = engine.ActiveScene().CreateObject("O");
  Looper& c = o.AddComponent<Looper>();
  struct StartsOnExit {
    Looper* target;
    ~StartsOnExit() {
      for (int i = 0; i < 64; ++i) target->StartSequence(target->Loop());
    }
  };
  auto seq = [](Looper* target) -> Sequence {
    StartsOnExit guard{target};
    for (;;) co_await WaitFrame();
  };
  for (int round = 0; round < 3; ++round) {
    c.StartSequence(seq(&other));
    engine.Step();
    o.SetActive(false);  // dropped in the next sequence phase
    engine.Step();
    o.SetActive(true);
  }
  c.StartSequence(seq(&other));
  c.StopAllSequences();
  c.StartSequence(seq(&other));
  engine.Destroy(o);
  engine.StepFrames(2);
  EXPECT_EQ(engine.LiveSequenceCount(), 5u * 64u);
  // At shutdown too: the frame goes while the object its guard touches is still in memory.
  GameObject& last = engine.ActiveScene().CreateObject("Last");
  Looper& l = last.AddComponent<Looper>();
  l.StartSequence(seq(&l));
}

// Several calls fall due in one frame: one of them may cancel or test another still waiting its
// turn. Before, the whole due batch was taken out first, so a cancel came too late and IsInvoking
// said no for a call that was about to run.
TEST(CoreEdgeCase, DueDelayedCallsCanStillBeCancelledByEarlierOnes) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateObject("O");
  Counter& c = o.AddComponent<Counter>();
  std::vector<std::string> ran;
  bool laterPending = false;
  c.Invoke("First", 0.1f, [&] {
    ran.push_back("First");
    laterPending = c.IsInvoking("Later");
    c.CancelInvoke("Second");
    c.Invoke("Again", 0.0f, [&] { ran.push_back("Again"); });  // due now: runs next frame
  });
  c.Invoke("Second", 0.1f, [&] { ran.push_back("Second"); });
  c.Invoke("Later", 0.1f, [&] { ran.push_back("Later"); });
  engine.StepFrames(6);
  EXPECT_EQ(ran, (std::vector<std::string>{"First", "Later"}));
  EXPECT_TRUE(laterPending);
  engine.Step();
  EXPECT_EQ(ran.back(), "Again");
}

// A delayed call keeps its own copy of its name: a name built at run time still finds its call after
// the string it came from is gone, and a name too long to keep is refused at once.
TEST(CoreEdgeCase, DelayedCallsKeepTheirNamesAndRefuseOnesTooLong) {
  Engine engine;
  Counter& c = engine.ActiveScene().CreateObject("O").AddComponent<Counter>();
  int calls = 0;
  {
    std::string name = "Retry";
    name += std::to_string(7);
    c.Invoke(name, 0.1f, [&] { ++calls; });
    name.assign(40, 'x');
  }
  EXPECT_TRUE(c.IsInvoking("Retry7"));
  c.CancelInvoke("Retry7");
  EXPECT_FALSE(c.IsInvoking("Retry7"));
  c.Invoke(std::string(47, 'n'), 0.1f, [&] { ++calls; });
  EXPECT_TRUE(c.IsInvoking(std::string(47, 'n')));
  EXPECT_THROW(c.Invoke(std::string(48, 'n'), 0.1f, [&] { ++calls; }), std::length_error);
  engine.StepFrames(10);
  EXPECT_EQ(calls, 1);
}

// A direct load and a background load asked for in the same frame: the later one wins. Before, a
// pending direct load silently dropped a background load asked for after it.
TEST(CoreEdgeCase, LatestSceneRequestWins) {
  for (bool backgroundLast : {true, false}) {
    Engine engine;
    std::vector<std::string> built;
    engine.RegisterScene("Direct", [&](Scene&) { built.push_back("Direct"); });
    engine.RegisterScene("Background", [&](Scene&) { built.push_back("Background"); });
    std::shared_ptr<AsyncLoad> op;
    if (backgroundLast) {
      engine.LoadScene("Direct");
      op = engine.LoadSceneAsync("Background");
    } else {
      op = engine.LoadSceneAsync("Background");
      engine.LoadScene("Direct");
    }
    engine.StepFrames(10);
    EXPECT_EQ(built, std::vector<std::string>{backgroundLast ? "Background" : "Direct"});
    EXPECT_EQ(op->isDone, backgroundLast);
  }
}

// A NaN time scale or frame time used to poison scaled time for good: no timed wait or delayed
// call could fall due again.
TEST(CoreEdgeCase, TimeStaysANumber) {
  Engine engine;
  Counter& c = engine.ActiveScene().CreateObject("O").AddComponent<Counter>();
  int calls = 0;
  c.Invoke("Tick", 0.1f, [&] { ++calls; });
  engine.time().SetTimeScale(std::nanf(""));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  engine.time().SetTimeScale(-2);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  engine.time().SetTimeScale(1);
  engine.Step(std::nanf(""));
  engine.Step(-1.0f);
  engine.Step(INFINITY);
  EXPECT_EQ(engine.time().time(), 0.0);
  EXPECT_EQ(engine.time().unscaledTime(), 0.0);
  engine.time().SetTimeScale(INFINITY);
  EXPECT_TRUE(std::isfinite(engine.time().timeScale()));
  engine.time().SetTimeScale(1);
  engine.StepFrames(6);
  EXPECT_EQ(calls, 1);
}

// A direct load asked from a callback of a direct load under way (a destruction call of the old
// scene, a creation call of the new one, or the engine's shutdown). Before, the nested load sent the
// scene being built to the graveyard with its objects alive, to be freed at the end of the frame.
TEST(CoreEdgeCase, DirectLoadFromInsideADirectLoadWaitsForTheNextFrame) {
  std::vector<std::string> built;
  {
    Engine engine;
    engine.RegisterScene("One", [&](Scene& s) {
      built.push_back("One");
      s.CreateObject("Old").AddComponent<Counter>().onDestroyed = [](Counter& c) { c.GetEngine().LoadSceneNow("Two"); };
    });
    engine.RegisterScene("Two", [&](Scene& s) {
      built.push_back("Two");
      s.CreateObject("New").AddComponent<Counter>().onCreate = [](Counter& c) {
        if (c.GetEngine().FrameCount() == 0) c.GetEngine().LoadSceneNow("Three");
      };
    });
    engine.RegisterScene("Three", [&](Scene& s) {
      built.push_back("Three");
      s.CreateObject("Last").AddComponent<Counter>().onDestroyed = [](Counter& c) {
        c.GetEngine().LoadSceneNow("One");  // at shutdown: ignored
      };
    });
    engine.LoadSceneNow("One");
    engine.LoadSceneNow("Two");
    EXPECT_EQ(engine.ActiveScene().Name(), "Two");
    ASSERT_NE(engine.Find("New"), nullptr);
    EXPECT_TRUE(engine.Find("New")->IsAlive());
    engine.StepFrames(3);
    EXPECT_EQ(engine.ActiveScene().Name(), "Three");
  }
  EXPECT_EQ(built, (std::vector<std::string>{"One", "Two", "Three"}));
}

// Game code passes handles that may read absent: `list.RemoveAll(enemy.Get())` after the enemy
// died used to dereference null.
TEST(CoreEdgeCase, DelegatesAndResponseListsTakeAbsentTargets) {
  Engine engine;
  Counter& live = engine.ActiveScene().CreateObject("Live").AddComponent<Counter>();
  Ref<Counter> gone(&engine.ActiveScene().CreateObject("Gone").AddComponent<Counter>());
  engine.Destroy(gone->gameObject());
  Delegate<> onTick;
  onTick.Add(&live, &Counter::Tick);
  onTick.Add(gone.Get(), &Counter::Tick);
  onTick.Remove(gone.Get(), &Counter::Tick);
  onTick.RemoveAll(gone.Get());
  EXPECT_EQ(onTick.Count(), 1u);
  onTick.Invoke();
  ResponseList<> wired;
  wired.Add(gone.Get(), &Counter::Tick).AddFixed(gone.Get(), &Counter::Add, 2).Add(&live, &Counter::Tick);
  EXPECT_EQ(wired.Count(), 1u);
  wired.Invoke();
  EXPECT_EQ(live.ticks, 2);
}

}  // namespace
