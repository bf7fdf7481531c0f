#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "engine/core/Engine.h"

using engine::Box;

namespace {

struct Payload : engine::Boxable {
  int value = 0;
};
struct DerivedPayload : Payload {};
struct OtherPayload : engine::Boxable {};
struct Record {  // a value record
  int hp = 0;
};

// Writes "label" (or "label.suffix") into a shared trace and runs an optional hook.
class Recorder : public engine::Component {
 public:
  std::string label;
  std::vector<std::string>* trace = nullptr;
  std::function<void(const Box&)> hook;
  std::vector<int> ints;
  std::vector<float> floats;
  int payloadsSeen = 0;
  int pings = 0;

  void OnData(const Box& data) {
    trace->push_back(label);
    if (hook) hook(data);
  }
  void OnSecond(const Box&) { trace->push_back(label + ".2"); }
  void OnInt(const Box& data) {
    if (const int* v = data.As<int>()) ints.push_back(*v);
  }
  void OnFloat(const Box& data) {
    if (const float* v = data.As<float>()) floats.push_back(*v);
  }
  void OnPayload(const Box& data) {
    if (auto p = data.Shared<Payload>()) {
      ++payloadsSeen;
      p->value += 1;  // a reference payload is the sender's object
    }
  }
  void OnRecord(const Box& data) {
    if (const Record* r = data.As<Record>()) ints.push_back(r->hp);
  }
  void Ping() { ++pings; }
};

// The events these tests use, declared as a module would declare its own.
std::shared_ptr<GameEvent> DeclareTestEvents(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onTest", "onOther"});
  return GameEvent::Get(engine, "onTest");
}

class GameEventTest : public ::testing::Test {
 protected:
  // A listener object outside any build: its creation calls run at once.
  Recorder& MakeListener(const std::string& label, const std::shared_ptr<GameEvent>& event) {
    auto& object = engine.ActiveScene().CreateObject(label);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.label = label;
    recorder.trace = &trace;
    Wire(object, event, &recorder, &Recorder::OnData);
    return recorder;
  }

  engine::Engine engine;
  std::vector<std::string> trace;
  std::shared_ptr<GameEvent> event = DeclareTestEvents(engine);
};

TEST_F(GameEventTest, OneSharedInstancePerNameAndFreshListsPerEngine) {
  EXPECT_EQ(GameEvent::Get("onTest"), event);
  EXPECT_NE(GameEvent::Get("onOther"), event);
  EXPECT_EQ(event->id, "onTest");
  MakeListener("A", event);
  EXPECT_EQ(event->listeners.size(), 1u);
  {
    engine::Engine next;  // a new application start
    auto again = DeclareTestEvents(next);
    EXPECT_NE(again, event);
    EXPECT_TRUE(again->listeners.empty());
  }
}

TEST_F(GameEventTest, AnUndeclaredNameIsRefusedWithItsNameAndANameIsDeclaredOnce) {
  try {
    GameEvent::Get(engine, "onTowerDaeth");
    ADD_FAILURE() << "a misspelt name made an event";
  } catch (const UndeclaredEventError& e) {
    EXPECT_EQ(std::string(e.what()), "undeclared event \"onTowerDaeth\"");
  }
  EXPECT_FALSE(GameEvent::IsDeclared(engine, "onTowerDaeth")) << "asking declares nothing";
  auto& host = engine.ActiveScene().CreateObject("Host");
  auto& recorder = host.AddComponent<Recorder>();
  EXPECT_THROW(Wire(host, "onTowerDaeth", &recorder, &Recorder::OnData), UndeclaredEventError);

  try {
    GameEvent::Declare(engine, {"onLater", "onTest"});
    ADD_FAILURE() << "declared an event twice";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "event \"onTest\" is declared twice");
  }
  EXPECT_TRUE(GameEvent::IsDeclared(engine, "onLater"));
  EXPECT_EQ(GameEvent::Get("onTest"), event) << "the first declaration stands";
}

TEST_F(GameEventTest, FiringWithoutListenersDoesNothing) {
  event->Fire(5);
  event->Fire();
  FireEvent(nullptr, 5);  // an unset event field
  EXPECT_TRUE(trace.empty());
}

TEST_F(GameEventTest, ListenersRunInRegistrationOrderEachToCompletion) {
  auto& a = MakeListener("A", event);
  a.gameObject().GetComponent<GameEventListener>()->response.Add(&a, &Recorder::OnSecond);
  MakeListener("B", event);
  MakeListener("C", event);
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "A.2", "B", "C"}));
}

TEST_F(GameEventTest, DeactivatedDuringFiringIsStillCalledThenNotAgain) {
  auto& a = MakeListener("A", event);
  auto& b = MakeListener("B", event);
  a.hook = [&](const Box&) { b.gameObject().SetActive(false); };
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  trace.clear();
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventTest, ActivatedDuringFiringWaitsForTheNextFiring) {
  auto& a = MakeListener("A", event);
  auto& late = MakeListener("Late", event);
  late.gameObject().SetActive(false);
  a.hook = [&](const Box&) { late.gameObject().SetActive(true); };
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
  trace.clear();
  a.hook = nullptr;
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "Late"}));
}

TEST_F(GameEventTest, DestroyedListenersAreSkippedAndPruned) {
  // Registered by code with no bound event, so destroying it does not unregister it.
  auto& object = engine.ActiveScene().CreateObject("Stale");
  auto& stale = object.AddComponent<GameEventListener>();
  auto& staleRecorder = object.AddComponent<Recorder>();
  staleRecorder.label = "Stale";
  staleRecorder.trace = &trace;
  stale.response.Add(&staleRecorder, &Recorder::OnData);
  event->RegisterListener(&stale);
  MakeListener("After", event);
  engine.Destroy(object);
  ASSERT_EQ(event->listeners.size(), 2u);
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"After"}));
  EXPECT_EQ(event->listeners.size(), 1u);

  // One destroyed by an earlier response of the same firing is skipped too.
  trace.clear();
  auto& doomed = MakeListener("Doomed", event);
  auto& last = MakeListener("Last", event);
  engine.ActiveScene().Find("After")->GetComponent<Recorder>()->hook = [&](const Box&) {
    engine.Destroy(doomed.gameObject());
  };
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"After", "Last"}));
  EXPECT_EQ(event->listeners.size(), 2u);
  (void)last;
}

TEST_F(GameEventTest, NestedFiringCompletesInsideTheOuterOne) {
  auto& a = MakeListener("A", event);
  MakeListener("B", event);
  int depth = 0;
  a.hook = [&](const Box&) {
    if (depth++ == 0) {
      MakeListener("New", event);  // registered while active: not in either snapshot so far
      event->Fire();
    }
  };
  event->Fire();
  // Outer A, nested A B New, then the outer firing finishes its own snapshot with B.
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "A", "B", "New", "B"}));
}

TEST_F(GameEventTest, EmptyEventNeverRegistersAndRebindingMoves) {
  auto& object = engine.ActiveScene().CreateObject("Unbound");
  auto& listener = object.AddComponent<GameEventListener>();
  object.SetActive(false);
  object.SetActive(true);
  engine.Destroy(object);

  auto& a = MakeListener("A", event);
  auto& aListener = *a.gameObject().GetComponent<GameEventListener>();
  auto other = GameEvent::Get("onOther");
  aListener.SetGameEvent(other);
  EXPECT_TRUE(event->listeners.empty());
  ASSERT_EQ(other->listeners.size(), 1u);
  other->Fire();
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
  (void)listener;
}

TEST_F(GameEventTest, RegisteringTwiceKeepsOneEntry) {
  auto& a = MakeListener("A", event);
  auto* listener = a.gameObject().GetComponent<GameEventListener>();
  event->RegisterListener(listener);
  event->Fire();
  EXPECT_EQ(trace.size(), 1u);
  event->UnregisterListener(listener);
  event->UnregisterListener(listener);  // not registered any more: nothing happens
  EXPECT_TRUE(event->listeners.empty());
}

TEST_F(GameEventTest, PayloadsMatchOnlyTheirExactTypeOrClass) {
  auto& object = engine.ActiveScene().CreateObject("Typed");
  auto& r = object.AddComponent<Recorder>();
  Wire(object, event, &r, &Recorder::OnInt)
      .response.Add(&r, &Recorder::OnFloat)
      .Add(&r, &Recorder::OnPayload)
      .Add(&r, &Recorder::OnRecord)
      .Add(&r, &Recorder::Ping);

  event->Fire(5.0f);  // no int response
  event->Fire(7);     // no float response
  event->Fire(3.0);   // a double is neither
  event->Fire(true);
  event->Fire("text");
  event->Fire();
  EXPECT_EQ(r.ints, std::vector<int>{7});
  EXPECT_EQ(r.floats, std::vector<float>{5.0f});

  auto payload = std::make_shared<DerivedPayload>();
  event->Fire(std::shared_ptr<Payload>(payload));
  event->Fire(payload);  // a derived class is accepted
  event->Fire(std::make_shared<OtherPayload>());
  EXPECT_EQ(r.payloadsSeen, 2);
  EXPECT_EQ(payload->value, 2) << "references reach the sender's object";

  Record record{40};
  event->Fire(record);
  EXPECT_EQ(r.ints, (std::vector<int>{7, 40}));
  EXPECT_EQ(r.pings, 10) << "a parameterless response runs for every payload";
}

// Wiring inside a scene build: listeners join when the scene's objects are activated, in wiring order.
TEST_F(GameEventTest, WiringInASceneBuildRegistersOnActivation) {
  engine.RegisterScene("Wired", [&](engine::Scene& s) {
    auto& host = s.CreateObject("Host");
    auto& r = s.CreateObject("R").AddComponent<Recorder>();
    r.label = "R";
    r.trace = &trace;
    Wire(host, "onTest", &r, &Recorder::OnData);
    Wire(host, "onTest", &r, &Recorder::OnSecond);
    EXPECT_TRUE(event->listeners.empty());
  });
  engine.LoadSceneNow("Wired");
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"R", "R.2"}));
  engine.RegisterScene("Empty", [](engine::Scene&) {});
  engine.LoadSceneNow("Empty");
  EXPECT_TRUE(event->listeners.empty()) << "an unloaded scene's listeners leave";
}

// In a build the hosts activate in creation order, so the call order follows the hosts' creation,
// not the order of the Wire calls; on one host it is the wiring order. Scene builders that need an
// order (a card draw before the purchase count, the stage setup before the stage income) rely on it.
TEST_F(GameEventTest, InASceneBuildEarlierHostsAreCalledFirstWhateverTheWiringOrder) {
  engine.RegisterScene("Ordered", [&](engine::Scene& s) {
    auto& first = s.CreateObject("FirstHost");
    auto& second = s.CreateObject("SecondHost");
    auto& r = s.CreateObject("R").AddComponent<Recorder>();
    r.label = "R";
    r.trace = &trace;
    Wire(second, "onTest", &r, &Recorder::OnSecond);  // wired first, on the later host
    Wire(first, "onTest", &r, &Recorder::OnData);
    Wire(second, "onTest", &r, &Recorder::Ping);
  });
  engine.LoadSceneNow("Ordered");
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"R", "R.2"}));
  ASSERT_EQ(event->listeners.size(), 3u);
  EXPECT_EQ(&event->listeners[0]->gameObject(), engine.ActiveScene().Find("FirstHost"));

  // Outside a build each listener registers as it is wired.
  trace.clear();
  auto& late = engine.ActiveScene().CreateObject("LateHost");
  auto& earlyHost = *engine.ActiveScene().Find("FirstHost");
  auto& r = *engine.ActiveScene().Find("R")->GetComponent<Recorder>();
  Wire(late, "onTest", &r, &Recorder::OnSecond);
  Wire(earlyHost, "onTest", &r, &Recorder::OnData);
  event->Fire();
  EXPECT_EQ(trace, (std::vector<std::string>{"R", "R.2", "R.2", "R"}));
}

}  // namespace
