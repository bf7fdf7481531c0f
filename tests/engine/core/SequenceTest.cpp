#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  Sequence Timed() {
    log.push_back("start");
    co_await WaitSeconds(0.5f);
    log.push_back("after 0.5 scaled");
    co_await WaitRealSeconds(0.5f);
    log.push_back("after 0.5 real");
    co_await WaitFrame();
    log.push_back("next frame");
    co_await WaitEndOfFrame();
    log.push_back("end of frame");
  }
  Sequence Forever() {
    for (;;) {
      ++ticks;
      co_await WaitFrame();
    }
  }
  int ticks = 0;
};

class SequenceTest : public ::testing::Test {
 protected:
  Runner& MakeRunner() {
    auto& o = engine.ActiveScene().CreateObject("Runner");
    return o.AddComponent<Runner>();
  }
  Engine engine;
};

TEST_F(SequenceTest, RunsAtOnceUpToFirstWaitThenFollowsItsWaits) {
  Runner& r = MakeRunner();
  r.StartSequence(r.Timed());
  EXPECT_EQ(r.log, std::vector<std::string>{"start"});
  engine.StepFrames(29);
  EXPECT_EQ(r.log.size(), 1u);
  engine.Step();  // 30 frames of 1/60 s
  EXPECT_EQ(r.log.back(), "after 0.5 scaled");
  engine.time().SetTimeScale(0);  // paused: real waits go on
  engine.StepFrames(30);
  EXPECT_EQ(r.log.back(), "after 0.5 real");
  engine.Step();
  EXPECT_EQ(r.log.back(), "end of frame") << "next frame, then the end of that same frame";
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
}

TEST_F(SequenceTest, ScaledWaitsFollowTheTimeScale) {
  Runner& r = MakeRunner();
  engine.time().SetTimeScale(2);
  r.StartSequence(r.Timed());
  engine.StepFrames(15);
  EXPECT_EQ(r.log.back(), "after 0.5 scaled");
}

TEST_F(SequenceTest, StopsWithItsOwnerAndIsRefusedOnInactiveOwners) {
  Runner& r = MakeRunner();
  r.StartSequence(r.Forever());
  engine.StepFrames(3);
  EXPECT_EQ(r.ticks, 4);
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  engine.StepFrames(3);
  EXPECT_EQ(r.ticks, 4) << "deactivation ends the sequence for good";
  r.gameObject().SetActive(false);
  r.StartSequence(r.Forever());
  EXPECT_EQ(r.ticks, 4) << "an inactive component cannot start one";
  r.gameObject().SetActive(true);
  r.StartSequence(r.Forever());
  engine.Destroy(r.gameObject());
  engine.StepFrames(2);
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
}

TEST_F(SequenceTest, WaitUntilPollsOncePerFrame) {
  Runner& r = MakeRunner();
  int polls = 0;
  bool ready = false;
  bool done = false;
  auto seq = [&]() -> Sequence {
    co_await WaitUntil{[&] {
      ++polls;
      return ready;
    }};
    done = true;
  };
  r.StartSequence(seq());
  engine.StepFrames(3);
  EXPECT_EQ(polls, 3);
  ready = true;
  engine.Step();
  EXPECT_TRUE(done);
}

class Caller : public Component {};

TEST_F(SequenceTest, DelayedCallsSurviveDeactivationNotDestruction) {
  auto& o = engine.ActiveScene().CreateObject("C");
  auto& c = o.AddComponent<Caller>();
  std::vector<int> order;
  c.Invoke("Second", 1.5f, [&] { order.push_back(2); });
  c.Invoke("First", 1.0f, [&] { order.push_back(1); });
  c.Invoke("Third", 1.5f, [&] { order.push_back(3); });
  EXPECT_TRUE(c.IsInvoking("First"));
  o.SetActive(false);
  engine.StepFrames(89);
  EXPECT_EQ(order, std::vector<int>{1});
  engine.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "due time, then scheduling order";

  c.Invoke("Never", 0.5f, [&] { order.push_back(99); });
  engine.Destroy(o);
  engine.StepFrames(60);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(SequenceTest, ManySequencesEachResumeOncePerFrame) {
  Runner& r = MakeRunner();
  for (int i = 0; i < 1000; ++i) r.StartSequence(r.Forever());
  engine.StepFrames(10);
  EXPECT_EQ(r.ticks, 1000 * 11);
  EXPECT_EQ(engine.LiveSequenceCount(), 1000u);
}

// Each sequence keeps a frame's worth of its own values across its waits: frames handed out from
// shared blocks and freed ones handed out again must never overlap a live sequence's frame.
class Keeper : public Component {
 public:
  int intact = 0;
  Sequence Keep(int id, int waits) {
    std::array<int, 24> values{};
    for (size_t k = 0; k < values.size(); ++k) values[k] = id * 100 + static_cast<int>(k);
    for (int w = 0; w < waits; ++w) co_await WaitFrame();
    bool same = true;
    for (size_t k = 0; k < values.size(); ++k) same = same && values[k] == id * 100 + static_cast<int>(k);
    if (same) ++intact;
  }
  Sequence Small(int id) {
    const int mine = id;
    co_await WaitFrame();
    if (mine == id) ++intact;
  }
};

TEST_F(SequenceTest, LiveSequencesKeepTheirOwnStateWhileFramesAreReused) {
  auto& k = engine.ActiveScene().CreateObject("Keeper").AddComponent<Keeper>();
  // Waves that overlap: some end while the next wave takes their freed frames.
  int started = 0;
  for (int wave = 0; wave < 4; ++wave) {
    for (int i = 0; i < 150; ++i, ++started) {
      k.StartSequence(k.Keep(started, 1 + i % 3));
      k.StartSequence(k.Small(started));
    }
    engine.StepFrames(1 + wave % 2);
  }
  engine.StepFrames(4);
  EXPECT_EQ(k.intact, 2 * started);
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
}

// A local that counts its destructions: a sequence's frame is torn down once, however it ends.
struct Guard {
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

class Stopped : public Component {
 public:
  Sequence Held(int* destroyed, int* resumed) {
    const Guard guard{destroyed};
    std::array<int, 24> filler{};
    filler.fill(-1);
    co_await WaitSeconds(10.0f);
    if (filler[0] == -1) ++*resumed;
  }
};

TEST_F(SequenceTest, FramesOfSequencesEndedEarlyAreReusedCleanOnce) {
  // However a sequence ends before its last step, its frame goes back once and its locals are torn
  // down once (a frame given back twice would be handed to two sequences at once); the next wave of sequences then takes those frames with state of its own.
  enum class End { OwnerOff, OwnerDestroyed, StopAll, RefusedStart };
  for (End end : {End::OwnerOff, End::OwnerDestroyed, End::StopAll, End::RefusedStart}) {
    SCOPED_TRACE(static_cast<int>(end));
    Engine e;
    constexpr int kOwners = 40, kEach = 3;
    int destroyed = 0, resumed = 0;
    std::vector<Stopped*> owners;
    for (int i = 0; i < kOwners; ++i) owners.push_back(&e.ActiveScene().CreateObject("Owner").AddComponent<Stopped>());
    e.Step();
    if (end == End::RefusedStart)
      for (Stopped* s : owners) s->gameObject().SetActive(false);
    for (Stopped* s : owners)
      for (int k = 0; k < kEach; ++k) s->StartSequence(s->Held(&destroyed, &resumed));
    e.Step();
    for (Stopped* s : owners) {
      if (end == End::OwnerOff) s->gameObject().SetActive(false);
      if (end == End::StopAll) s->StopAllSequences();
      if (end == End::OwnerDestroyed) e.Destroy(s->gameObject());
    }
    e.Step();
    // A refused sequence never ran, so its locals were never made.
    const int made = end == End::RefusedStart ? 0 : kOwners * kEach;
    EXPECT_EQ(destroyed, made);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(e.LiveSequenceCount(), 0u);

    auto& k = e.ActiveScene().CreateObject("Keeper").AddComponent<Keeper>();
    for (int i = 0; i < 2 * kOwners * kEach; ++i) k.StartSequence(k.Keep(i, 1 + i % 2));
    e.StepFrames(3);
    EXPECT_EQ(k.intact, 2 * kOwners * kEach);
    EXPECT_EQ(destroyed, made);
  }
}

}  // namespace
