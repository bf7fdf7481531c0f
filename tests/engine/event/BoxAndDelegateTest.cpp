/*
 * Checks a holder for values of differing types and two kinds of callback list. A Box gives a
 * plain value back only as its exact type, and a shared object as its class or a base of it.
 * Delegate and ResponseList call component methods in the order they were added, and Listener logs
 * those calls in got, where a negated value or a zero tells which method ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/event/Box.h"
#include "engine/event/Delegate.h"
#include "engine/event/ResponseList.h"

using namespace engine;

namespace {

struct Record {
  int a = 0;
};
class Base : public Boxable {
 public:
  int value = 1;
};
class Derived : public Base {};

TEST(Box, NumbersAndRecordsMatchOnlyTheirExactType) {
  const Box i(5), f(5.0f), d(5.0), b(true), s("text"), r(Record{7}), empty;
  EXPECT_NE(i.As<int>(), nullptr);
  EXPECT_EQ(i.As<float>(), nullptr);
  EXPECT_EQ(f.As<int>(), nullptr) << "a float 5.0 never reads as int";
  EXPECT_EQ(f.As<double>(), nullptr);
  EXPECT_EQ(d.As<float>(), nullptr);
  EXPECT_NE(b.As<bool>(), nullptr);
  EXPECT_EQ(b.As<int>(), nullptr);
  EXPECT_EQ(*s.As<std::string>(), "text");
  EXPECT_EQ(r.As<Record>()->a, 7);
  EXPECT_TRUE(empty.IsNull());
  EXPECT_EQ(empty.As<int>(), nullptr);
}

TEST(Box, ReferencesMatchTheirClassAndBasesAndAreShared) {
  auto object = std::make_shared<Derived>();
  const Box box(object);
  ASSERT_NE(box.As<Base>(), nullptr);
  EXPECT_NE(box.As<Derived>(), nullptr);
  box.Shared<Base>()->value = 9;
  EXPECT_EQ(object->value, 9) << "the receiver sees the sender's object";
  const Box base(std::make_shared<Base>());
  EXPECT_EQ(base.As<Derived>(), nullptr);
  // A value copied in is a copy.
  Record rec{1};
  const Box copy(rec);
  rec.a = 2;
  EXPECT_EQ(copy.As<Record>()->a, 1);
}

class Listener : public Component {
 public:
  std::vector<float> got;
  void Hit(float v) { got.push_back(v); }
  void Other(float v) { got.push_back(-v); }
  void Ping() { got.push_back(0); }
};

TEST(Delegate, AddRemoveSnapshotAndDeadTargets) {
  Engine engine;
  auto& a = engine.ActiveScene().CreateObject("A").AddComponent<Listener>();
  auto& b = engine.ActiveScene().CreateObject("B").AddComponent<Listener>();
  Delegate<float> d;
  d.Add(&a, &Listener::Hit);
  d.Add(&a, &Listener::Hit);  // duplicates allowed
  d.Add(&a, &Listener::Other);
  d.Add(&b, &Listener::Hit);
  d.Remove(&a, &Listener::Hit);  // one equal entry goes
  d(1.0f);
  // Two Hit entries less one, then Other: 1 is logged as 1 and then as -1.
  EXPECT_EQ(a.got, (std::vector<float>{1, -1}));
  EXPECT_EQ(b.got, (std::vector<float>{1}));

  // An entry added during an invocation waits for the next one.
  Delegate<float> growing;
  growing.AddFn(&a, [&](float) { growing.Add(&b, &Listener::Hit); });
  growing(2.0f);
  // The single entry is still the 1 from d; the 2 never reached b.
  EXPECT_EQ(b.got.size(), 1u);

  engine.Destroy(b.gameObject());
  EXPECT_TRUE(d.HasSubscribers());
  d(3.0f);  // the destroyed target is skipped safely
  d.RemoveAll(&a);
  // Only b's entry could be left now, and an entry with a destroyed target does not count as a
  // subscriber.
  EXPECT_FALSE(d.HasSubscribers());
}

TEST(ResponseList, CallsInOrderWithParameterlessAndFixedEntries) {
  Engine engine;
  auto& a = engine.ActiveScene().CreateObject("A").AddComponent<Listener>();
  ResponseList<float> list;
  list.Add(&a, &Listener::Hit).Add(&a, &Listener::Ping).AddFixed(&a, &Listener::Other, 4.0f);
  list.Invoke(2.0f);
  // Hit gets the invoked 2, Ping takes no argument and logs 0, and Other gets its fixed 4 in place
  // of the 2, logged as -4.
  EXPECT_EQ(a.got, (std::vector<float>{2, 0, -4}));
  engine.Destroy(a.gameObject());
  list.Invoke(1.0f);  // nothing to call, nothing fails
}

}  // namespace
