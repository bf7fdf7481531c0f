/*
 * Exercises ObjectPool as a last-in, first-out stack of engine objects, with counters and
 * activation in the get and release steps to show when each step runs. Each Get begins a new
 * numbered use of the object, and Release ends it. UseRef handles, delegate entries and a timed
 * sequence rely on that number to tell a reused object from the one they were given, while a plain
 * Ref lasts until the object is destroyed. The remaining tests cover refused releases, the size
 * limit, objects destroyed while kept, and clearing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/event/Delegate.h"
#include "engine/pool/ObjectPool.h"
#include "engine/seq/Sequence.h"

using namespace engine;

namespace {

// Counts how often the pool ran its get and release steps on this object, so a refused release can
// be told from one that went through.
struct Minion : Component {
  int gets = 0;
  int releases = 0;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The create step captures the fixture and counts into created, so the fixture must outlive a
  // pool built from this definition. Tests replace single steps on their own copy.
  PoolDef<Minion> MinionDef() {
    PoolDef<Minion> def;
    def.create = [this] {
      GameObject& o = engine.ActiveScene().CreateObject("Minion" + std::to_string(++created));
      return &o.AddComponent<Minion>();
    };
    def.onGet = [](Minion& m) {
      ++m.gets;
      m.gameObject().SetActive(true);
    };
    def.onRelease = [](Minion& m) {
      ++m.releases;
      m.gameObject().SetActive(false);
    };
    return def;
  }
  Engine engine;
  int created = 0;
};

TEST_F(ObjectPoolTest, ReusesTheLastReleasedObjectFirst) {
  ObjectPool<Minion> pool(MinionDef());
  EXPECT_EQ(pool.Def().defaultCapacity, 10);
  EXPECT_EQ(pool.Def().maxSize, 10000);
  EXPECT_TRUE(pool.Def().collectionCheck);
  Minion* a = pool.Get();
  Minion* b = pool.Get();
  Minion* c = pool.Get();
  EXPECT_EQ(created, 3);
  EXPECT_EQ(pool.CountActive(), 3);
  // Released in the order b, a, c, so the stack hands them back as c, a, b.
  EXPECT_TRUE(pool.Release(*b));
  EXPECT_TRUE(pool.Release(*a));
  EXPECT_TRUE(pool.Release(*c));
  EXPECT_FALSE(a->gameObject().ActiveSelf());
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_EQ(pool.Get(), c);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_TRUE(b->gameObject().ActiveSelf());
  Minion* d = pool.Get();
  EXPECT_EQ(created, 4) << "an empty pool creates";
  EXPECT_NE(d, a);
  EXPECT_EQ(pool.CountAll(), 4);
}

TEST_F(ObjectPoolTest, SecondReleaseOfAKeptObjectIsRefusedAndLogged) {
  ObjectPool<Minion> pool(MinionDef());
  Minion* a = pool.Get();
  Minion* b = pool.Get();
  ASSERT_TRUE(pool.Release(*a));
  EXPECT_FALSE(pool.Release(*a));
  EXPECT_TRUE(engine.log().Contains("already in the pool"));
  EXPECT_EQ(engine.log().Lines().back().level, Log::Level::Warning);
  EXPECT_EQ(a->releases, 1) << "a refused release runs no release step";
  EXPECT_EQ(pool.CountInactive(), 1);
  ASSERT_TRUE(pool.Release(*b));
  // b was released after a and lies on top. Had the refused release pushed a second entry for a,
  // the third Get below would return a again.
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_NE(pool.Get(), a) << "no object is handed out twice";

  // A release step that releases again (a death notice reaching the pool twice) is refused too.
  PoolDef<Minion> def = MinionDef();
  ObjectPool<Minion>* self = nullptr;
  bool inner = true;
  // self is captured by reference and is still null here; it has to be set before the first
  // Release runs this step. The object must already be marked as kept when the step runs, or the
  // inner call would recurse.
  def.onRelease = [&](Minion& m) { inner = self->Release(m); };
  ObjectPool<Minion> reentrant(def);
  self = &reentrant;
  Minion* m = reentrant.Get();
  // inner started as true, so finding it false proves that the nested call ran and was refused.
  EXPECT_TRUE(reentrant.Release(*m));
  EXPECT_FALSE(inner);
  EXPECT_EQ(reentrant.CountInactive(), 1);
}

TEST_F(ObjectPoolTest, EachGetStartsANewUse) {
  ObjectPool<Minion> pool(MinionDef());
  Minion* m = pool.Get();
  const Ref<Minion> ref(m);
  const uint32_t first = pool.Generation(*m);
  EXPECT_EQ(first, 1u);
  EXPECT_TRUE(pool.IsCurrentUse(ref, first));
  pool.Release(*m);
  // Releasing leaves the number alone; the next Get raises it. A matching number is therefore not
  // enough, and IsCurrentUse must also see that the object is out of the pool.
  EXPECT_EQ(pool.Generation(*m), first);
  EXPECT_FALSE(pool.IsCurrentUse(ref, first)) << "released: that use is over";
  EXPECT_TRUE(pool.IsInPool(*m));
  ASSERT_EQ(pool.Get(), m);
  EXPECT_EQ(pool.Generation(*m), 2u);
  EXPECT_FALSE(pool.IsCurrentUse(ref, first)) << "the same object in a later use";
  EXPECT_TRUE(pool.IsCurrentUse(ref, 2));
  // Destroying the object empties the Ref, so the use counts as over although nothing was
  // released.
  engine.Destroy(m->gameObject());
  EXPECT_FALSE(pool.IsCurrentUse(ref, 2));
}

struct Part : Component {
  int hits = 0;
  void Hit(int n) { hits += n; }
};

// A pooled object's handles: a UseRef follows one use of the object and its whole subtree; a plain
// Ref (what a prefab keeps of its own parts) follows the object whatever its use.
TEST_F(ObjectPoolTest, AUseRefEndsWithItsUseAndAPlainRefDoesNot) {
  PoolDef<Minion> def = MinionDef();
  def.create = [this] {
    GameObject& o = engine.ActiveScene().CreateObject("Minion" + std::to_string(++created));
    GameObject& child = engine.ActiveScene().CreateObject("Part");
    // The part hangs below the pooled root, which lets the test check that a use covers children
    // as well as the object given to the pool.
    child.SetParent(&o);
    child.AddComponent<Part>();
    return &o.AddComponent<Minion>();
  };
  ObjectPool<Minion> pool(def);
  Minion* m = pool.Get();
  Part* part = m->gameObject().Children().front()->GetComponent<Part>();
  const UseRef<Minion> life(m);
  const UseRef<GameObject> lifeObject(&m->gameObject());
  const UseRef<Part> lifePart(part);
  const Ref<Minion> plain(m);
  const Ref<Part> plainPart(part);
  const UseRef<Component> asComponent = life;
  // Converting a plain Ref takes the use the object is in at this moment, so the result equals
  // life here and would not after a reuse.
  const UseRef<Minion> fromPlain = plain;
  EXPECT_TRUE(life && lifeObject && lifePart && asComponent && fromPlain);
  EXPECT_TRUE(life == fromPlain);
  EXPECT_EQ(m->Use(), part->Use()) << "the subtree is in one use";

  ASSERT_TRUE(pool.Release(*m));
  EXPECT_FALSE(life) << "released: that use is over at once";
  EXPECT_FALSE(lifeObject);
  EXPECT_FALSE(lifePart);
  EXPECT_FALSE(asComponent);
  EXPECT_TRUE(plain);
  EXPECT_TRUE(plainPart);

  ASSERT_EQ(pool.Get(), m);
  EXPECT_FALSE(life) << "the same object in its next use is not the one the handle was taken for";
  EXPECT_FALSE(lifePart);
  const UseRef<Minion> next(m);
  EXPECT_TRUE(next);
  // Both handles point at the same object; equality also compares the use.
  EXPECT_FALSE(next == life);
  EXPECT_EQ(plainPart.Get(), part);

  // Releasing by handle returns only the use it names, and refuses quietly.
  const size_t lines = engine.log().Lines().size();
  // A stale handle must not send back the object's present use. Unlike a second release by
  // reference, this refusal writes no warning, as the unchanged line count shows.
  EXPECT_FALSE(pool.Release(life));
  EXPECT_TRUE(m->gameObject().ActiveSelf());
  EXPECT_EQ(engine.log().Lines().size(), lines);
  EXPECT_TRUE(pool.Release(next));
  EXPECT_FALSE(pool.Release(next));
  // Just the releases by reference and through next ran the release step; the two refused calls
  // did not.
  EXPECT_EQ(m->releases, 2);

  // An object that is never pooled stays in its first use.
  GameObject& loose = engine.ActiveScene().CreateObject("Loose");
  const UseRef<GameObject> looseRef(&loose);
  loose.SetActive(false);
  loose.SetActive(true);
  // Switching an object off and on is not a release, so the use number stays at 1.
  EXPECT_EQ(loose.Use(), 1u);
  EXPECT_TRUE(looseRef);
  engine.Destroy(loose);
  EXPECT_FALSE(looseRef);
  EXPECT_FALSE(UseRef<GameObject>());
}

// A delegate entry added through a UseRef lapses with that use; one added by pointer (a prefab's
// subscription to its own parts) lasts through every use.
TEST_F(ObjectPoolTest, DelegateEntriesAddedInAUseLapseWithIt) {
  // The definition has no get or release step, so a release does not deactivate the object. The
  // handle's entry lapses because the use ended, not because its target was switched off.
  ObjectPool<GameObject> pool([this] {
    PoolDef<GameObject> def;
    def.create = [this] {
      GameObject& o = engine.ActiveScene().CreateObject("Target");
      o.AddComponent<Part>();
      return &o;
    };
    return def;
  }());
  GameObject* o = pool.Get();
  Part& part = *o->GetComponent<Part>();
  Delegate<int> contacts;
  contacts.Add(UseRef<Part>(&part), &Part::Hit);
  contacts.Add(&part, &Part::Hit);
  contacts.Invoke(1);
  // Both entries fire, adding 1 each. After the reuse Invoke(10) reaches one entry, giving 2 + 10
  // = 12.
  EXPECT_EQ(part.hits, 2);
  pool.Release(*o);
  ASSERT_EQ(pool.Get(), o);
  contacts.Invoke(10);
  EXPECT_EQ(part.hits, 12) << "only the entry added by pointer";
  contacts.Remove(&part, &Part::Hit);
  EXPECT_FALSE(contacts.HasSubscribers()) << "the lapsed entry counts for nothing";
  contacts.Add(UseRef<Part>(nullptr), &Part::Hit);
  // The one entry still counted is the lapsed one: Count includes it, while HasSubscribers does
  // not.
  EXPECT_EQ(contacts.Count(), 1u) << "an empty handle adds nothing";
}

// A minion manager bringing a unit back after 10 s only if it is still in the life it was taken for.
struct Necromancer : Component {
  ObjectPool<Minion>* pool = nullptr;
  int returned = 0;
  // The handle and the use number are passed by value because the coroutine keeps its own copies
  // across the wait; references to the caller's temporaries would dangle by the time it resumes.
  Sequence ReturnLater(Ref<Minion> minion, uint32_t use) {
    co_await WaitSeconds(10);
    // The check has to come after the wait, since the minion may have been released, reused or
    // destroyed meanwhile.
    if (pool->IsCurrentUse(minion, use)) {
      pool->Release(*minion);
      ++returned;
    }
  }
};

TEST_F(ObjectPoolTest, TimedSequenceSeesThatItsObjectMovedOnToAnotherUse) {
  ObjectPool<Minion> pool(MinionDef());
  auto& necro = engine.ActiveScene().CreateObject("Manager").AddComponent<Necromancer>();
  necro.pool = &pool;
  Minion* m = pool.Get();
  necro.StartSequence(necro.ReturnLater(Ref<Minion>(m), pool.Generation(*m)));
  Minion* other = pool.Get();
  necro.StartSequence(necro.ReturnLater(Ref<Minion>(other), pool.Generation(*other)));
  engine.StepSeconds(2);
  pool.Release(*m);          // died early...
  ASSERT_EQ(pool.Get(), m);  // ...and was reused at once (last in, first out)
  // 2 + 9 = 11 seconds, past the wait of 10 for both sequences. By then m is in use 2 while its
  // sequence holds 1, so it is left alone; other is still in use 1 and goes back.
  engine.StepSeconds(9);
  EXPECT_EQ(necro.returned, 1) << "only the untouched minion goes back";
  EXPECT_TRUE(pool.IsInPool(*other));
  EXPECT_FALSE(pool.IsInPool(*m));
}

TEST_F(ObjectPoolTest, ReleasesBeyondTheMaximumDestroyAndDeadObjectsAreSkipped) {
  PoolDef<Minion> def = MinionDef();
  // The limit applies to objects kept in the pool, not to those handed out: three are active at
  // once below.
  def.maxSize = 2;
  ObjectPool<Minion> pool(def);
  Minion* a = pool.Get();
  Minion* b = pool.Get();
  Minion* c = pool.Get();
  const Ref<GameObject> cObject(&c->gameObject());
  pool.Release(*a);
  pool.Release(*b);
  // Release reports success even though the object is destroyed rather than kept, so a caller must
  // not touch it afterwards on the strength of the result.
  EXPECT_TRUE(pool.Release(*c));
  EXPECT_FALSE(cObject) << "no room: the third is destroyed";
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_EQ(pool.CountAll(), 2);

  engine.Destroy(b->gameObject());  // destroyed from outside while kept
  engine.Step();
  EXPECT_EQ(pool.Get(), a) << "the dead one on top of the stack is skipped";
  // Get drops the dead entry on its way to a, and the total falls from 2 to 1 with it.
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(ObjectPoolTest, GameObjectPoolAndClear) {
  PoolDef<GameObject> def;
  def.create = [this] { return &engine.ActiveScene().CreateObject("Orb"); };
  def.onRelease = [](GameObject& o) { o.SetActive(false); };
  def.onGet = [](GameObject& o) { o.SetActive(true); };
  ObjectPool<GameObject> pool(def);
  GameObject* a = pool.Get();
  GameObject* b = pool.Get();
  pool.Release(*a);
  pool.Release(*b);
  EXPECT_FALSE(pool.Release(*b));
  // The handles are taken before Clear because the raw pointers can't tell whether their objects
  // still exist.
  const Ref<GameObject> ra(a), rb(b);
  pool.Clear();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_EQ(pool.CountAll(), 0);
  engine.Step();

  ObjectPool<GameObject> noCreate;
  // Without a create step an empty pool returns null instead of throwing, so such a caller has to
  // check the result.
  EXPECT_EQ(noCreate.Get(), nullptr);
}

}  // namespace
