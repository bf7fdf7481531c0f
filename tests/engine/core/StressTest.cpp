// Randomized lifecycle stress: a random hierarchy in which every callback, sequence body, wait
// condition and delayed call performs random engine operations, with the lifecycle rules checked
// inside every callback and over the whole world after every frame. Fixed seeds, so any failure
// replays exactly; the sanitizer build turns lifetime faults into hard failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/event/Delegate.h"

using namespace engine;

namespace {

// ---- shared state of one run ----

struct Rec {  // what one component has been told so far
  // Reads absent once the component is gone, which lets the checks ask about dead components
  // without touching their memory.
  Ref<Component> ref;
  int creates = 0, enables = 0, disables = 0, firsts = 0, frames = 0, lates = 0, destroyeds = 0;
  bool open = false;  // OnEnable without a matching OnDisable
  bool inCreate = false;
  bool inDestroyed = false;
  // Set by CheckWorld when ref first reads absent. A handle that later reads present again breaks
  // the rules.
  bool seenDead = false;
  uint64_t enabledSince = 0;  // frame count when last enabled
  int buildTag = 0;           // the scene build that made it, 0 for none
};

// One record per sequence, addressed by its index in World::seqs. The owner's data is fixed at the
// start, while the fields from kind down are rewritten before each wait.
struct SeqRec {
  int owner = 0;
  bool started = false;
  // The owner's OnDisable count at the start. Any later increase means the sequence should have
  // ended, even if the owner is active again.
  int disablesAtStart = 0;
  int kind = 0;
  float wait = 0;
  double t0 = 0, rt0 = 0;
  uint64_t frame0 = 0;
  bool beforeRender = false;
  uint64_t lastPoll = 0;
  uint64_t trueAt = 0;
};

// One record per delayed call named A or B. Records stay for the whole run, since the scheduled
// callback holds only the index.
struct CallRec {
  int owner = 0;
  double due = 0;
  uint64_t frame = 0;
  bool fromDelayed = false;
  uint64_t order = 0;
  std::string name;
  bool ran = false;
  bool cancelled = false;
};

// Everything one run knows, kept outside the engine so that it can still be written during engine
// teardown and read afterwards.
struct World {
  Engine* engine = nullptr;
  // The single source of chance. An added, removed or reordered draw shifts all later ones, so a
  // seed then plays out as another run.
  std::mt19937 rng;
  // Indexed by component serial, so entries are never erased; liveComps is the list that gets
  // pruned.
  std::vector<Rec> recs;
  std::vector<SeqRec> seqs;
  std::vector<CallRec> calls;
  std::vector<Ref<GameObject>> objects;  // every object ever made
  // Targets for random operations. Pruned only in CheckWorld, so within a frame it may hold
  // handles that already read absent.
  std::vector<Ref<GameObject>> liveObjects;
  std::vector<int> liveComps;
  std::vector<std::string> violations;
  Delegate<int> signal;  // listeners come and go, also while it is being invoked
  std::shared_ptr<AsyncLoad> async;
  bool asyncSeenDone = false;
  float lastAsyncProgress = 0;
  int depth = 0;
  bool inDelayed = false;
  int opsThisFrame = 0;
  long totalOps = 0;
  long callbacks = 0;
  int buildTag = 0;  // build running in a scene builder, 0 when none
  int nextBuildTag = 0;
  uint64_t renderFrame = 0;     // last frame whose drawing phase ran
  uint64_t animationFrame = 0;  // last frame whose animation phase ran
  uint64_t lastCallFrame = 0;
  double lastCallDue = -1;
  uint64_t lastCallOrder = 0;
  uint64_t callCounter = 0;
  // Starts at a number no run reaches, because 0 could be a real frame count.
  uint64_t directLoadFrame = ~0ull;  // last frame with a direct load from a callback
  int nameCounter = 0;
};

// The run in progress. Component constructors, callbacks and scene builders reach their records
// through it, so it must be set before an Engine exists.
World* w = nullptr;

// Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, so an empty list never causes
// a division by zero, though callers must still not index one.
int R(int n) { return n <= 1 ? 0 : static_cast<int>(w->rng() % static_cast<uint32_t>(n)); }
// True with probability p. The standard leaves the distribution's algorithm to the library, so a
// seed may play out differently under another standard library.
bool P(double p) { return std::uniform_real_distribution<double>(0, 1)(w->rng) < p; }

// Records a broken rule and carries on, so code after a V call must still cope with the bad state.
// With no engine left, the entry is marked as shutdown instead of reading a frame count.
void V(std::string what) {
  // One fault can repeat for each object in a frame; the cap keeps the report readable.
  if (w->violations.size() < 40)
    w->violations.push_back((w->engine ? "frame " + std::to_string(w->engine->FrameCount()) : std::string("shutdown")) +
                            ": " + std::move(what));
}

uint64_t Now() { return w->engine->FrameCount(); }

class StressComp;
void RandomOps(StressComp* self, double p, int maxOps);
void CheckSeqResume(int seqId);

// Marks the animation phase (6) of each frame, so resumes can be placed in their phase.
class PhaseMarker : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Tweens; }
  // Until this runs, animationFrame differs from the current frame. That inequality is how the
  // resume and delayed call checks know that the sequence phase is not yet over.
  void Tick(Engine& engine) override { w->animationFrame = engine.FrameCount(); }
};

class StressComp : public Component {
 public:
  StressComp() {
    // The serial is the index of the record added next, so the size must be read before
    // emplace_back.
    serial = static_cast<int>(w->recs.size());
    w->recs.emplace_back();
    w->recs.back().ref = Ref<Component>(this);
    w->liveComps.push_back(serial);
  }
  int serial = 0;
  // The reference points into a vector that grows with each new component. After RandomOps or
  // anything else that may add one, call Me() again instead of using an old reference.
  Rec& Me() const { return w->recs[static_cast<size_t>(serial)]; }

  Sequence Body(int seqId, int steps);
  // Methods stay callable by others, also while the component is inside its own OnDestroyed (it is
  // alive until that returns); never after.
  void OnSignal(int value) {
    ++w->callbacks;
    if (!Ref<Component>(this)) V("delegate call on a dead component");
    if (Me().destroyeds && !Me().inDestroyed) V("delegate call after OnDestroyed");
    if (value != 7) V("a delegate passed another argument");
    RandomOps(this, 0.2, 1);
  }
  static bool Poll(int seqId);

 protected:
  // Checks shared by the lifecycle callbacks. It must run before the callback updates its own
  // counters: OnDestroyed, for one, would otherwise report itself.
  void Enter(const char* where) {
    ++w->callbacks;
    Rec& r = Me();
    if (!Ref<Component>(this)) V(std::string(where) + " on a dead component " + std::to_string(serial));
    if (r.destroyeds) V(std::string(where) + " after OnDestroyed " + std::to_string(serial));
    // Only components made by the build now running are barred. Others may be called, such as an
    // outsider that is switched off by joining the tree.
    if (w->buildTag && r.buildTag == w->buildTag) V(std::string(where) + " while its scene is being built");
  }
  void OnCreate() override {
    Enter("OnCreate");
    // Counted before RandomOps, because a sequence started from inside this callback is already
    // expected to run, and that expectation needs creates to be 1.
    if (Me().creates++) V("OnCreate twice " + std::to_string(serial));
    if (Me().enables) V("OnEnable before OnCreate");
    Me().inCreate = true;
    RandomOps(this, 0.3, 2);
    Me().inCreate = false;
  }
  void OnEnable() override {
    Enter("OnEnable");
    Rec& r = Me();
    if (r.creates != 1) V("OnEnable without OnCreate " + std::to_string(serial));
    if (r.open) V("OnEnable twice in a row " + std::to_string(serial));
    // The record is brought up to date before RandomOps, which may deactivate this very component.
    // The nested OnDisable then finds open set, as it should.
    r.open = true;
    ++r.enables;
    r.enabledSince = Now();
    if (!IsActiveAndEnabled()) V("OnEnable while inactive " + std::to_string(serial));
    RandomOps(this, 0.25, 2);
  }
  void OnDisable() override {
    Enter("OnDisable");
    Rec& r = Me();
    if (!r.open) V("OnDisable without OnEnable " + std::to_string(serial));
    // Cleared before RandomOps for the same reason: a nested activation may call OnEnable before
    // this call returns.
    r.open = false;
    ++r.disables;
    RandomOps(this, 0.25, 2);
  }
  void OnFirstFrame() override {
    Enter("OnFirstFrame");
    Rec& r = Me();
    if (r.firsts++) V("OnFirstFrame twice " + std::to_string(serial));
    if (r.frames || r.lates) V("OnFirstFrame after OnFrame " + std::to_string(serial));
    if (!r.open || !IsActiveAndEnabled()) V("OnFirstFrame while inactive " + std::to_string(serial));
    RandomOps(this, 0.2, 2);
  }
  void OnFrame() override {
    Enter("OnFrame");
    Rec& r = Me();
    if (r.firsts != 1) V("OnFrame before OnFirstFrame " + std::to_string(serial));
    if (!r.open || !IsActiveAndEnabled()) V("OnFrame while inactive " + std::to_string(serial));
    ++r.frames;
    // The chance is small because this runs in each frame for each enabled component: with 200 of
    // them, 0.02 still gives about four batches a frame.
    RandomOps(this, 0.02, 1);
  }
  void OnLateFrame() override {
    Enter("OnLateFrame");
    Rec& r = Me();
    if (r.firsts != 1) V("OnLateFrame before OnFirstFrame " + std::to_string(serial));
    if (!r.open || !IsActiveAndEnabled()) V("OnLateFrame while inactive " + std::to_string(serial));
    ++r.lates;
    RandomOps(this, 0.01, 1);
  }
  void OnDestroyed() override {
    Enter("OnDestroyed");
    Rec& r = Me();
    if (r.creates != 1) V("OnDestroyed without OnCreate " + std::to_string(serial));
    if (r.open) V("OnDestroyed while still enabled " + std::to_string(serial));
    ++r.destroyeds;
    // Covers the operations below, during which a delegate may still call this component although
    // destroyeds is already 1.
    r.inDestroyed = true;
    RandomOps(this, 0.3, 2);
    Me().inDestroyed = false;
  }
};

// A second kind, so typed finds have something to tell apart.
class OtherComp : public StressComp {};

// ---- sequences ----

Sequence StressComp::Body(int seqId, int steps) {
  {
    // The block ends the reference's life before the first operation or wait, either of which may
    // see recs reallocated.
    const Rec& r = Me();
    if (!IsActiveAndEnabled() || r.creates != 1) V("sequence ran on an inactive owner " + std::to_string(serial));
    if (r.destroyeds) V("sequence ran on a destroyed owner");
    w->seqs[static_cast<size_t>(seqId)].started = true;
  }
  for (int i = 0; i < steps; ++i) {
    // Comes before the wait is recorded, since these operations may change the time scale, start
    // sequences or even deactivate the owner.
    RandomOps(this, 0.5, 2);
    const float waits[] = {0.0f, 0.02f, 0.1f, 0.35f};
    const int kind = R(5);
    {
      // Recorded right before the co_await, so that the start times and frame are those the engine
      // sees. The reference is dropped before suspending, as other sequences will grow seqs.
      SeqRec& s = w->seqs[static_cast<size_t>(seqId)];
      s.kind = kind;
      s.wait = waits[R(4)];
      s.t0 = GetEngine().time().time();
      s.rt0 = GetEngine().time().unscaledTime();
      s.frame0 = Now();
      // True while this frame's drawing is still ahead, which decides the frame an end-of-frame
      // wait must resume in.
      s.beforeRender = w->renderFrame != Now();
      // Zero serves as "not yet" for lastPoll and trueAt: a poll comes at frame0 + 1 at the
      // earliest, so no valid poll happens in frame 0.
      s.lastPoll = 0;
      s.trueAt = 0;
    }
    const float wait = w->seqs[static_cast<size_t>(seqId)].wait;
    switch (kind) {
      case 0:
        co_await WaitSeconds{wait};
        break;
      case 1:
        co_await WaitRealSeconds{wait};
        break;
      case 2:
        co_await WaitFrame{};
        break;
      case 3:
        co_await WaitEndOfFrame{};
        break;
      default:
        // Captures only the index. Poll finds the owner through its record, so a poll made for a
        // dead owner can be reported without using the component.
        co_await WaitUntil{[seqId] { return StressComp::Poll(seqId); }};
        break;
    }
    CheckSeqResume(seqId);
  }
}

bool StressComp::Poll(int seqId) {
  SeqRec& s = w->seqs[static_cast<size_t>(seqId)];
  if (s.lastPoll == Now()) V("condition polled twice in a frame");
  if (Now() <= s.frame0) V("condition polled in the frame its wait began");
  s.lastPoll = Now();
  const Rec& owner = w->recs[static_cast<size_t>(s.owner)];
  if (!owner.ref || owner.destroyeds || !owner.open) V("condition polled for a stopped sequence");
  // The condition itself may do anything, including stopping or destroying its own sequence.
  if (auto* c = static_cast<StressComp*>(owner.ref.Get())) RandomOps(c, 0.3, 1);
  const bool result = R(3) == 0;
  // Looked up again by index, because the operations above may have started sequences and moved
  // the records. CheckSeqResume compares this frame with the one it resumes in.
  w->seqs[static_cast<size_t>(seqId)].trueAt = result ? Now() : 0;
  return result;
}

// Runs right after each co_await and judges the resume by what Body recorded before it: first the
// owner's state, then the timing rule for that kind of wait.
void CheckSeqResume(int seqId) {
  const SeqRec& s = w->seqs[static_cast<size_t>(seqId)];
  const Rec& r = w->recs[static_cast<size_t>(s.owner)];
  ++w->callbacks;
  if (!r.ref) V("sequence resumed on a dead owner");
  if (r.destroyeds) V("sequence resumed after its owner's OnDestroyed");
  if (!r.open) V("sequence resumed on an inactive owner");
  // Catches an owner switched off and on again. If it had 2 disables at the start and has 3 now,
  // open is true once more, yet the sequence should be gone.
  if (r.disables != s.disablesAtStart) V("sequence resumed after its owner was deactivated");
  Engine& e = *w->engine;
  const uint64_t now = Now();
  const bool inSequencePhase = w->animationFrame != now;  // before phase 6 of this frame
  constexpr double kSlack = 1e-3;
  switch (s.kind) {
    case 0:
    case 1: {
      // Scaled and real waits share the same checks, each against its own clock. Mixing the two
      // would fail as soon as the time scale is not 1.
      const double t = s.kind == 0 ? e.time().time() : e.time().unscaledTime();
      const double dt = s.kind == 0 ? e.time().deltaTime() : e.time().unscaledDeltaTime();
      const double t0 = s.kind == 0 ? s.t0 : s.rt0;
      if (!inSequencePhase) V("timed wait resumed outside the sequence phase");
      if (now <= s.frame0) V("timed wait resumed in the frame it began");
      if (t - t0 < s.wait - kSlack) V("timed wait resumed early");
      // Late means that the previous frame had already reached the wait. With 1/60 s frames and a
      // wait of 0.02, frame 1 has 0.0167 and is early, frame 2 has 0.0333 and is right, and in
      // frame 3 the previous 0.0333 exceeds 0.021. The first frame that can resume is never called
      // late.
      if (now - 1 > s.frame0 && (t - dt) - t0 >= s.wait + kSlack) V("timed wait resumed late");
      break;
    }
    case 2:
      if (now != s.frame0 + 1 || !inSequencePhase) V("frame wait did not resume in the next sequence phase");
      break;
    case 3:
      if (w->renderFrame != now) V("end-of-frame wait resumed before drawing");
      // A wait begun before drawing in frame 8 resumes in frame 8; one begun during or after
      // drawing resumes in frame 9.
      if (now != (s.beforeRender ? s.frame0 : s.frame0 + 1)) V("end-of-frame wait resumed in the wrong frame");
      break;
    default:
      if (s.trueAt != now || !inSequencePhase) V("condition wait resumed without its condition holding");
      break;
  }
}

// Starts a sequence of one to four waits and checks whether it ran. The record must exist before
// Body is called, because the body looks it up by id.
void StartRandomSequence(StressComp& c) {
  const int id = static_cast<int>(w->seqs.size());
  SeqRec s;
  s.owner = c.serial;
  s.disablesAtStart = c.Me().disables;
  w->seqs.push_back(s);
  const Rec& r = c.Me();
  // Runs at once on an active, enabled, created component, also from inside its own creation call.
  const bool expected = c.IsAlive() && !r.destroyeds && c.IsActiveAndEnabled() && r.creates == 1;
  // The expectation above is worked out first, as the body runs up to its first wait inside this
  // call and may disable or destroy its owner.
  c.StartSequence(c.Body(id, 1 + R(4)));
  // Indexed afresh, since the body may have started further sequences. Body sets started in its
  // first step, so false here means that the start was refused.
  if (w->seqs[static_cast<size_t>(id)].started != expected)
    V(expected ? "a sequence start was refused on an active component" : "a sequence started on an inactive component");
}

// ---- delayed calls ----

void DelayedBody(int callId) {
  // The action behind each recorded delayed call. It checks owner, phase, time and order, then
  // performs operations as the owner.
  ++w->callbacks;
  CallRec& d = w->calls[static_cast<size_t>(callId)];
  if (d.cancelled) V("a cancelled delayed call ran");
  if (d.ran) V("a delayed call ran twice");
  d.ran = true;
  const Rec& r = w->recs[static_cast<size_t>(d.owner)];
  Engine& e = *w->engine;
  const uint64_t now = Now();
  if (!r.ref || r.destroyeds) V("delayed call ran for a destroyed owner");
  if (w->animationFrame == now) V("delayed call ran outside its phase");
  if (e.time().time() < d.due - 1e-4) V("delayed call ran early");
  if (d.fromDelayed && now <= d.frame) V("delayed call scheduled from a delayed call ran in the same frame");
  // Due in the frame it was scheduled or the next one at the earliest; never a frame later than due.
  if (now > d.frame + 1 && e.time().time() - e.time().deltaTime() >= d.due + 1e-3) V("delayed call ran late");
  // Order is compared only within one frame. An earlier due time after a later one is wrong; for
  // equal due times the scheduling number decides, so of two calls due at 1.5 with orders 4 and 6,
  // 4 must run first.
  if (w->lastCallFrame == now &&
      (d.due < w->lastCallDue - 1e-9 || (std::abs(d.due - w->lastCallDue) < 1e-12 && d.order < w->lastCallOrder)))
    V("delayed calls out of due-time/scheduling order");
  w->lastCallFrame = now;
  w->lastCallDue = d.due;
  w->lastCallOrder = d.order;
  auto* owner = static_cast<StressComp*>(r.ref.Get());
  // The absent owner was reported above, but reporting does not stop the call.
  if (!owner) return;
  // Calls scheduled while the flag is set must wait for a later frame. The old value is put back
  // instead of false, so a nested use cannot clear it too soon.
  const bool was = w->inDelayed;
  w->inDelayed = true;
  RandomOps(owner, 0.5, 2);
  w->inDelayed = was;
}

// Schedules a call and records when it falls due in scaled time. Two of the five delays are 0,
// which often makes due times tie.
void InvokeRandom(StressComp& c) {
  const float delays[] = {0.0f, 0.0f, 0.01f, 0.1f, 0.4f};
  const float delay = delays[R(5)];
  const int id = static_cast<int>(w->calls.size());
  CallRec d;
  d.owner = c.serial;
  d.due = w->engine->time().time() + delay;
  d.frame = Now();
  d.fromDelayed = w->inDelayed;
  d.order = ++w->callCounter;
  d.name = R(2) ? "A" : "B";
  w->calls.push_back(d);
  c.Invoke(d.name, delay, [id] { DelayedBody(id); });
  // Holds for a delay of 0 too: the call stays pending after Invoke and must not run inside it.
  if (c.IsAlive() && !c.Me().destroyeds && !c.IsInvoking(d.name)) V("IsInvoking false right after Invoke");
}

// Only two names are in use, so one cancel often covers several pending calls. Each of them is
// marked, and DelayedBody reports any that still runs.
void CancelRandom(StressComp& c) {
  const std::string name = R(2) ? "A" : "B";
  c.CancelInvoke(name);
  for (CallRec& d : w->calls)
    if (d.owner == c.serial && d.name == name && !d.ran) d.cancelled = true;
  if (c.IsInvoking(name)) V("IsInvoking true right after CancelInvoke");
}

// ---- random operations ----

GameObject* RandomObject() {
  // Returns null for an empty list and also for a picked object that has died since the last
  // CheckWorld, so callers must test the result.
  if (w->liveObjects.empty()) return nullptr;
  return w->liveObjects[static_cast<size_t>(R(static_cast<int>(w->liveObjects.size())))].Get();
}

StressComp* RandomComp() {
  if (w->liveComps.empty()) return nullptr;
  const int serial = w->liveComps[static_cast<size_t>(R(static_cast<int>(w->liveComps.size())))];
  return static_cast<StressComp*>(w->recs[static_cast<size_t>(serial)].ref.Get());
}

// Counts list entries, including objects destroyed since the last pruning, so it may read high
// within a frame.
size_t LiveObjectCount() { return w->liveObjects.size(); }

void AddRandomComponent(GameObject& o) {
  if (R(3) == 0)
    o.AddComponent<OtherComp>();
  else
    o.AddComponent<StressComp>();
}

// The one place where objects are created. CheckWorld compares the recorded objects with those
// reachable in the scenes, so an object made elsewhere would be reported as a mismatch.
GameObject& MakeObject(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("O" + std::to_string(++w->nameCounter), parent);
  w->objects.emplace_back(&o);
  w->liveObjects.emplace_back(&o);
  return o;
}

// The walk starts at o itself, so an object counts as its own ancestor. That makes reparenting an
// object to itself a cycle as well.
bool IsAncestor(const GameObject* maybeAncestor, const GameObject* o) {
  for (const GameObject* p = o; p; p = p->Parent())
    if (p == maybeAncestor) return true;
  return false;
}

// Inside a build: an object that already lives joins the tree being built, which is then
// switched off or on while its own creation calls still wait.
void AdoptOutsider(GameObject& pending) {
  GameObject* outsider = RandomObject();
  // Skips the pending object itself and anything above it, which could not become its child.
  if (!outsider || IsAncestor(outsider, &pending)) return;
  outsider->SetParent(&pending);
  pending.SetActive(!pending.ActiveSelf());
  // Half of the time the second switch restores the state the tree had before, so both a changed
  // and an unchanged final state occur.
  if (P(0.5)) pending.SetActive(!pending.ActiveSelf());
}

// A template copy of one to four objects.
GameObject& InstantiateRandom(GameObject* parent) {
  const int n = 1 + R(4);
  auto build = [n](Scene& s) -> GameObject& {
    GameObject& root = MakeObject(s, nullptr);
    std::vector<GameObject*> made{&root};
    for (int i = 0; i < n; ++i) {
      // The root comes first and each later object hangs under a random earlier one, so the copy
      // is always one connected tree.
      GameObject& target = i == 0 ? root : MakeObject(s, made[static_cast<size_t>(R(static_cast<int>(made.size())))]);
      if (i > 0) made.push_back(&target);
      if (i > 0 && P(0.2)) target.SetActive(false);
      // Counts from R(3) down to 0, which gives each object one to three components.
      for (int k = R(3); k >= 0; --k) AddRandomComponent(target);
    }
    if (P(0.2)) AdoptOutsider(root);
    return root;
  };
  // The copy's creation callbacks run in here and may destroy or deactivate it, hence the tests on
  // the root before its components are checked. In a scene still being built, creation waits, so
  // that case is left out.
  GameObject& root = w->engine->Instantiate(build, parent);
  // Creation ran before Instantiate returned; the first frame has not.
  if (root.IsAlive() && root.ActiveInHierarchy() && !root.GetScene().IsBuilding())
    for (auto& c : root.Components())
      if (auto* sc = dynamic_cast<StressComp*>(c.get()); sc && sc->IsAlive()) {
        if (sc->Me().creates != 1) V("Instantiate returned before the copy's creation");
        if (sc->Me().firsts) V("the copy's first frame ran inside Instantiate");
      }
  return root;
}

void OneOp(StressComp* self) {
  Engine& e = *w->engine;
  ++w->totalOps;
  ++w->opsThisFrame;
  // The caller's own object and component may already be dead (code after Destroy still runs);
  // their memory lives to the end of the frame, so they make good targets too.
  GameObject* selfObj = self ? &self->gameObject() : nullptr;
  // Inside a callback, half of the picks hit the caller itself, which makes operations on the
  // object now being called frequent. Without a caller the pick is random.
  auto pickObj = [&]() -> GameObject* { return selfObj && R(2) ? selfObj : RandomObject(); };
  auto pickComp = [&]() -> StressComp* { return self && R(2) ? self : RandomComp(); };
  const bool crowded = LiveObjectCount() > 120;
  // One roll from 0 to 99 chooses the operation, and each limit below closes a range: rolls 12 to
  // 19, for example, add a component.
  int op = R(100);
  // Keeps the world bounded. When crowded, 30 creating or querying rolls join the 8 that destroy
  // an object, so 38 of 100 rolls then destroy one.
  if (crowded && op < 30) op = 30;  // destroy instead of create
  if (op < 12) {                    // create an object, sometimes inactive, sometimes under another
    GameObject* parent = P(0.6) ? pickObj() : nullptr;
    Scene& scene = P(0.15) ? e.PersistentScene() : e.ActiveScene();
    GameObject& o = MakeObject(scene, parent);
    if (P(0.2)) o.SetActive(false);
    for (int k = R(3); k >= 0; --k) AddRandomComponent(o);
  } else if (op < 20) {  // add a component
    if (GameObject* o = pickObj()) AddRandomComponent(*o);
  } else if (op < 26) {  // template copy
    GameObject* parent = P(0.5) ? pickObj() : nullptr;
    InstantiateRandom(parent);
  } else if (op < 30) {  // query: everything found must be alive
    if (GameObject* o = pickObj()) {
      for (auto* c : o->GetComponentsInChildren<StressComp>(P(0.5)))
        if (!c->IsAlive()) V("GetComponentsInChildren found a dead component");
      if (auto* c = o->GetComponentInParent<OtherComp>(P(0.5)); c && !c->IsAlive())
        V("GetComponentInParent found a dead component");
    }
    for (auto* c : e.ActiveScene().FindComponents<OtherComp>(P(0.5)))
      if (!c->IsAlive()) V("FindComponents found a dead component");
  } else if (op < 38) {  // destroy an object
    if (GameObject* o = pickObj()) e.Destroy(*o);
  } else if (op < 44) {  // destroy a component
    if (StressComp* c = pickComp()) e.Destroy(*c);
  } else if (op < 54) {  // switch an object on or off
    if (GameObject* o = pickObj()) o->SetActive(!o->ActiveSelf());
  } else if (op < 58) {  // enable or disable a component
    if (StressComp* c = pickComp()) c->SetEnabled(!c->Enabled());
  } else if (op < 65) {  // reparent, also across scenes and into own subtree (must be refused)
    GameObject* o = pickObj();
    GameObject* parent = P(0.8) ? RandomObject() : nullptr;
    if (o) {
      // Determined before the call, because a successful SetParent would change the chain being
      // walked.
      const bool cycle = parent && IsAncestor(o, parent);
      GameObject* before = o->Parent();
      o->SetParent(parent, P(0.5));
      if (cycle && o->Parent() != before) V("SetParent made a cycle");
    }
  } else if (op < 66) {
    // The index may exceed the number of siblings, as it does for an only child given 3.
    if (GameObject* o = pickObj()) o->SetSiblingIndex(R(4));
  } else if (op < 78) {  // start a sequence
    if (StressComp* c = pickComp()) StartRandomSequence(*c);
  } else if (op < 88) {  // delayed call
    if (StressComp* c = pickComp()) InvokeRandom(*c);
  } else if (op < 92) {  // stop things
    if (StressComp* c = pickComp()) {
      if (R(2))
        c->StopAllSequences();
      else
        CancelRandom(*c);
    }
  } else if (op < 94) {  // keep across scenes
    if (GameObject* o = pickObj()) e.KeepAcrossScenes(*o);
  } else if (op < 95) {  // scene switch
    // Scene switches are rare since each replaces the active scene: about one operation in 2000
    // loads directly and about six in 2000 queue a load.
    if (P(0.05)) {
      // Not meant for callbacks, but it must stay safe there (nested loads wait a frame).
      w->directLoadFrame = Now();
      e.LoadSceneNow(R(2) ? "A" : "B");
    } else if (P(0.3)) {
      e.LoadScene(R(2) ? "A" : "B");
    }
  } else if (op < 96) {  // background load
    // A pending load is sometimes replaced. The progress baseline is reset with it, or the new
    // load's lower progress would look like a step back.
    if (!w->async || w->async->isDone || P(0.3)) {
      w->async = e.LoadSceneAsync(R(2) ? "A" : "B");
      w->async->allowSceneActivation = P(0.5);
      w->asyncSeenDone = false;
      w->lastAsyncProgress = 0;
    } else {
      w->async->allowSceneActivation = !w->async->allowSceneActivation;
    }
  } else if (op < 97) {
    const float scales[] = {0.0f, 0.5f, 1.0f, 1.0f, 2.0f};
    e.time().SetTimeScale(scales[R(5)]);
  } else if (op < 99) {  // multicast delegate
    if (StressComp* c = pickComp()) {
      // Listeners' OnSignal performs operations as well, so adding, removing and invoking can
      // happen in the middle of an invocation.
      const int k = R(4);
      if (k == 0)
        w->signal.Add(c, &StressComp::OnSignal);
      else if (k == 1)
        w->signal.Remove(c, &StressComp::OnSignal);
      else if (k == 2)
        w->signal.RemoveAll(c);
      else
        w->signal.Invoke(7);
    }
  } else {
    // Has no CallRec and uses a third name, so it cannot disturb the IsInvoking checks on A and B.
    if (StressComp* c = pickComp()) c->Invoke("C", 0.0f, [] {});
  }
}

void RandomOps(StressComp* self, double p, int maxOps) {
  // Bounds recursion and work: operations trigger callbacks, which call this again. The budget is
  // tested only on entry, so a batch begun at 79 may end slightly above 80.
  if (w->depth >= 3 || w->opsThisFrame >= 80 || !P(p)) return;
  ++w->depth;
  const int n = 1 + R(maxOps);
  for (int i = 0; i < n; ++i) {
    OneOp(self);
  }
  --w->depth;
}

// A scene of random objects: no callback of them may run while it is being built.
void BuildRandomScene(Scene& s) {
  const int tag = ++w->nextBuildTag;
  // Kept and restored at the end, because an adopted outsider's callbacks may start another build
  // inside this one.
  const int outer = w->buildTag;
  w->buildTag = tag;
  std::vector<GameObject*> made;
  // Between 6 and 19 objects, so made is never empty for the picks below.
  const int n = 6 + R(14);
  for (int i = 0; i < n; ++i) {
    GameObject* parent = made.empty() || P(0.4) ? nullptr : made[static_cast<size_t>(R(static_cast<int>(made.size())))];
    GameObject& o = MakeObject(s, parent);
    made.push_back(&o);
    if (P(0.2)) o.SetActive(false);
    for (int k = R(3); k >= 0; --k) {
      StressComp& c = R(3) == 0 ? o.AddComponent<OtherComp>() : o.AddComponent<StressComp>();
      c.Me().buildTag = tag;
      if (P(0.1)) c.SetEnabled(false);
    }
  }
  if (P(0.5)) {
    // Both picks may be the same object, or b may lie below a, so a refused SetParent is exercised
    // during a build too.
    GameObject* a = made[static_cast<size_t>(R(static_cast<int>(made.size())))];
    GameObject* b = made[static_cast<size_t>(R(static_cast<int>(made.size())))];
    a->SetParent(b);
  }
  if (P(0.4)) AdoptOutsider(*made[static_cast<size_t>(R(static_cast<int>(made.size())))]);
  if (P(0.3)) {
    // A nested template copy in the same scene joins this build.
    GameObject* parent = P(0.5) ? made[static_cast<size_t>(R(static_cast<int>(made.size())))] : nullptr;
    w->engine->Instantiate(
        [](Scene& sc) -> GameObject& {
          GameObject& root = MakeObject(sc, nullptr);
          root.AddComponent<StressComp>();
          MakeObject(sc, &root).AddComponent<OtherComp>();
          return root;
        },
        parent);
  }
  w->buildTag = outer;
}

// ---- whole-world checks after each frame ----

void CheckWorld() {
  Engine& e = *w->engine;
  const uint64_t now = Now();
  for (Rec& r : w->recs) {
    Component* c = r.ref.Get();
    if (!c) {
      // A component that never got OnCreate, such as one on an object that was never active, may
      // die without OnDestroyed.
      if (r.creates && !r.destroyeds) V("a created component died without OnDestroyed");
      if (r.open) V("a dead component is still enabled");
      r.seenDead = true;
      continue;
    }
    if (r.seenDead) V("a handle read absent came back");
    if (r.destroyeds) V("a component is alive after OnDestroyed");
    if (!c->gameObject().IsAlive()) V("an alive component on a dead object");
    if (c->IsActiveAndEnabled() != r.open) V("enable state differs from OnEnable/OnDisable calls");
    if (c->gameObject().ActiveInHierarchy() && !r.creates) V("an active object's component was never created");
    // A component enabled at count 10 may still be waiting while the count is 10; once it reads
    // 11, the first frame must have run.
    if (r.open && r.enabledSince < now && !r.firsts) V("an enabled component missed its first frame");
  }
  // Walks both scenes from their roots with an explicit stack, collecting each object that a child
  // list leads to.
  std::set<const GameObject*> reachable;
  std::vector<const GameObject*> stack;
  for (Scene* scene : {&e.PersistentScene(), &e.ActiveScene()})
    for (GameObject* root : scene->Roots()) stack.push_back(root);
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // An object met again is not expanded a second time, so the walk ends even if the child lists
    // form a cycle.
    if (!reachable.insert(o).second) {
      V("an object is reachable twice");
      continue;
    }
    for (GameObject* child : o->Children()) stack.push_back(child);
  }
  size_t alive = 0;
  for (auto& ref : w->objects) {
    GameObject* o = ref.Get();
    if (!o) continue;
    ++alive;
    Scene* scene = &o->GetScene();
    if (scene != &e.ActiveScene() && scene != &e.PersistentScene()) V("an alive object in an unloaded scene");
    if (!reachable.count(o)) V("an alive object is not reachable from its scene's roots");
    if (GameObject* p = o->Parent()) {
      if (!p->IsAlive()) V("an alive object has a dead parent");
      if (&p->GetScene() != scene) V("a parent and child live in different scenes");
      if (std::find(p->Children().begin(), p->Children().end(), o) == p->Children().end())
        V("a parent does not list its child");
    }
    for (GameObject* child : o->Children()) {
      if (!child->IsAlive()) V("an alive object lists a dead child");
      if (child->Parent() != o) V("a child points at another parent");
    }
    int depth = 0;
    // The limit ends the loop on a parent cycle; a tree of this test's size stays far below it.
    for (const GameObject* p = o; p && depth < 10000; p = p->Parent()) ++depth;
    if (depth >= 10000) V("a parent cycle");
    for (auto& c : o->Components())
      if (c->IsAlive() && &c->gameObject() != o) V("a component points at another object");
  }
  // Recorded live objects were each checked for reachability above, so a difference here means
  // that the scenes list something dead or unrecorded.
  if (alive != reachable.size()) V("objects reachable from the roots differ from the objects alive");
  // Done once per frame after the checks. The full objects list is kept so that shutdown can test
  // each handle.
  std::erase_if(w->liveObjects, [](const Ref<GameObject>& o) { return !o; });
  std::erase_if(w->liveComps, [](int serial) { return !w->recs[static_cast<size_t>(serial)].ref; });
  if (w->async) {
    if (w->async->progress < w->lastAsyncProgress) V("load progress went back");
    w->lastAsyncProgress = w->async->progress;
    // The scene is compared only when completion is first seen, since later loads may rightly
    // replace it. A direct load in the same frame may also have done so, hence the exception.
    if (w->async->isDone && !w->asyncSeenDone) {
      w->asyncSeenDone = true;
      if (e.ActiveScene().Name() != w->async->sceneName && w->directLoadFrame != now)
        V("a finished background load left another scene");
    }
  }
}

struct RunResult {
  long ops = 0;
  long callbacks = 0;
  size_t components = 0;
  uint64_t frames = 0;
};

// Plays one seeded run: build the world, mix outside operations with engine steps, check after
// each frame, then tear the engine down and check what is left.
RunResult RunSeed(uint32_t seed, int frames) {
  // Declared before the engine, so it outlives it: teardown callbacks still write to these
  // records.
  World world;
  w = &world;
  world.rng.seed(seed);
  RunResult result;
  {
    Engine engine(EngineDef{.seed = seed});
    world.engine = &engine;
    engine.AddSystem<PhaseMarker>();
    // Sets the mark that separates the time before drawing from the time after it, used for
    // end-of-frame waits.
    engine.onRender = [&] { world.renderFrame = engine.FrameCount(); };
    engine.RegisterScene("A", BuildRandomScene);
    engine.RegisterScene("B", BuildRandomScene);
    engine.LoadSceneNow("A");
    CheckWorld();
    // Stops after the first frame with a violation, since later reports would mostly be
    // consequences of the first.
    for (int f = 0; f < frames && world.violations.empty(); ++f) {
      world.opsThisFrame = 0;
      // Up to three operations from outside any callback. The counter is cleared again afterwards
      // so that the step gets its full budget.
      for (int k = R(4); k > 0; --k) OneOp(nullptr);
      world.opsThisFrame = 0;
      engine.Step();
      CheckWorld();
    }
    result.frames = engine.FrameCount();
    // The engine goes down with live objects, sequences and delayed calls; callbacks still act.
    world.opsThisFrame = 0;
  }
  // The engine is gone, so the checks below must use only records and handles. V relies on this
  // null to avoid calling it.
  world.engine = nullptr;
  for (Rec& r : world.recs) {
    if (r.ref) V("a component outlived the engine");
    // Exactly one OnDestroyed is required here, including for components that died long before
    // shutdown.
    if (r.creates && r.destroyeds != 1) V("a created component was not destroyed exactly once at shutdown");
    if (r.open) V("a component is still enabled after shutdown");
  }
  for (auto& o : world.objects)
    if (o) V("an object outlived the engine");
  result.ops = world.totalOps;
  result.callbacks = world.callbacks;
  result.components = world.recs.size();
  w = nullptr;
  if (!world.violations.empty()) {
    std::string all;
    for (auto& v : world.violations) all += "  " + v + "\n";
    ADD_FAILURE() << "seed " << seed << " broke lifecycle rules:\n" << all;
  }
  return result;
}

class EngineStress : public ::testing::TestWithParam<uint32_t> {};

TEST_P(EngineStress, RandomOperationsInsideCallbacksKeepLifecycleRules) {
  // The lower bounds guard against an empty pass: a run whose operations hardly happen would break
  // no rule either.
  const RunResult r = RunSeed(GetParam(), 500);
  EXPECT_GT(r.ops, 2000) << "the run should exercise thousands of operations";
  EXPECT_GT(r.components, 300u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EngineStress,
                         ::testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 99991u, 314159u, 2718281u, 4000000007u));

// Each run has its own World, so nothing carries over. Behaviour that depended on addresses or
// wall-clock time would tend to change which operations run, and with that these totals.
TEST(EngineStressReplay, SameSeedSameRun) {
  const RunResult a = RunSeed(5, 150);
  const RunResult b = RunSeed(5, 150);
  EXPECT_EQ(a.ops, b.ops);
  EXPECT_EQ(a.callbacks, b.callbacks);
  EXPECT_EQ(a.components, b.components);
}

}  // namespace
