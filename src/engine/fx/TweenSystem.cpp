/*
 * Creates tweens, steps them once per tick and lets handles adjust them by id. A tween waits out
 * its delay, reads its start values on its first step, is applied each tick and then finishes with
 * its callback. Callbacks may create, kill or complete tweens at any point, so ending a tween only
 * marks it done, tweens made during a tick wait in a second list, and code that has run a callback
 * finds its tween again by id.
 */
#include "engine/fx/TweenSystem.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Absorbs the rounding of summed frame times, so a tween does not need an extra frame to reach its
// end.
constexpr float kTimeEpsilon = 1e-5f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// The engine an owner belongs to, and whether it is a GameObject.
Engine& EngineOf(Object& owner, bool& isObject) {
  if (auto* go = dynamic_cast<GameObject*>(&owner)) {
    isObject = true;
    return go->GetEngine();
  }
  isObject = false;
  // An owner that is not a GameObject must be a Component, as this cast is unchecked.
  return static_cast<Component&>(owner).GetEngine();
}
}  // namespace

// ---------------------------------------------------------------- handle

bool TweenHandle::IsActive() const {
  if (!system_) return false;
  const auto* t = system_->Find(id_);
  return t && !t->done && TweenSystem::Live(*t);
}

void TweenHandle::Kill() {
  // Only marked, since Tick may be walking the list; the entry is erased at the end of a tick. The
  // completion callback does not run.
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->done = true;
}

void TweenHandle::Complete() {
  auto* t = system_ ? system_->Find(id_) : nullptr;
  if (!t || t->done || !TweenSystem::Live(*t)) return;
  // A tween still in its delay can be completed too; Start reads the values that Apply
  // interpolates from.
  if (!t->started) system_->Start(*t);
  system_->Apply(*t, 1.0f);
  // Apply may have made tweens and moved storage; look it up again.
  t = system_->Find(id_);
  if (t && !t->done && TweenSystem::Live(*t)) system_->Finish(*t);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // The delay is subtracted from the elapsed time at each step, so changing it on a running tween
  // shifts its progress.
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->unscaled = unscaled;
  return *this;
}

// From here on the tween needs both its owner and this object switched on. There is one link, so a
// second call replaces the first.
TweenHandle& TweenHandle::SetLink(Object& object) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) {
    t->link = object.Id();
    t->linkIsObject = dynamic_cast<GameObject*>(&object) != nullptr;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnStep(std::function<void(float)> callback) {
  // Takes the place of the callback given to Value, if there was one.
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onStep = std::move(callback);
  return *this;
}

// ---------------------------------------------------------------- system

TweenHandle TweenSystem::Value(Object& owner, float from, float to, float duration, std::function<void(float)> onStep) {
  Tween t;
  t.kind = Kind::Value;
  t.owner = owner.Id();
  // EngineOf also fills in ownerIsObject, which later decides how the owner is cast.
  t.createdFrame = EngineOf(owner, t.ownerIsObject).FrameCount();
  t.from = from;
  t.to = to;
  t.duration = duration;
  t.onStep = std::move(onStep);
  return Add(std::move(t));
}

TweenHandle TweenSystem::Move(GameObject& target, Vec3 to, float duration) {
  Tween t;
  t.kind = Kind::Move;
  t.owner = target.Id();
  t.ownerIsObject = true;
  t.createdFrame = target.GetEngine().FrameCount();
  t.toPosition = to;
  t.duration = duration;
  return Add(std::move(t));
}

TweenHandle TweenSystem::RotateZ(GameObject& target, float toDegrees, float duration) {
  Tween t;
  t.kind = Kind::RotateZ;
  t.owner = target.Id();
  t.ownerIsObject = true;
  t.createdFrame = target.GetEngine().FrameCount();
  t.to = toDegrees;
  t.duration = duration;
  return Add(std::move(t));
}

// During a tick new tweens go to added_, so that tweens_ cannot reallocate under the reference
// Tick holds. The ease is set here, so SetEase on the returned handle overrides the default.
TweenHandle TweenSystem::Add(Tween tween) {
  const uint32_t id = nextId_++;
  tween.id = id;
  tween.ease = defaultEase;
  (ticking_ ? added_ : tweens_).push_back(std::move(tween));
  return TweenHandle(this, id);
}

// The pointer holds only until either list changes, so look it up again after running a callback.
TweenSystem::Tween* TweenSystem::Find(uint32_t id) {
  // Ids grow in creation order and both lists keep that order.
  auto search = [id](std::vector<Tween>& list) -> Tween* {
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const Tween& t, uint32_t v) { return t.id < v; });
    return it != list.end() && it->id == id ? &*it : nullptr;
  };
  if (Tween* t = search(tweens_)) return t;
  return search(added_);
}

// `isObject` must match the object's real type, because it alone picks the unchecked cast.
bool TweenSystem::SwitchedOn(ObjectId id, bool isObject) {
  Object* o = Object::Resolve(id);
  if (!o) return false;
  if (isObject) return static_cast<GameObject*>(o)->ActiveInHierarchy();
  return static_cast<Component*>(o)->gameObject().ActiveInHierarchy();
}

// Tick drops a tween that fails this test for good: switching the owner off ends its tweens rather
// than pausing them.
bool TweenSystem::Live(const Tween& t) {
  if (!SwitchedOn(t.owner, t.ownerIsObject)) return false;
  return !t.link || SwitchedOn(t.link, t.linkIsObject);
}

// The owner must still exist, so callers test Live first. Running this after the delay lets the
// tween start from wherever the target has got to by then.
void TweenSystem::Start(Tween& t) {
  t.started = true;
  if (t.kind == Kind::Value) return;
  auto* target = static_cast<GameObject*>(Object::Resolve(t.owner));
  if (t.kind == Kind::Move) t.fromPosition = target->Position();
  // Start from the stored angle rather than the 0..360 read-back, so a wheel that has turned 1080
  // degrees continues from there.
  if (t.kind == Kind::RotateZ) {
    const GameObject* parent = target->Parent();
    // A wheel at a local 1080 under a parent at 30 starts from 1110.
    t.from = target->LocalTransform().localRotationZ + (parent ? parent->RotationZ() : 0.0f);
  }
}

// What onStep receives depends on the kind: the interpolated value for Value, the angle for
// RotateZ and the eased fraction for Move.
void TweenSystem::Apply(Tween& t, float eased) {
  float reported = eased;
  if (t.kind == Kind::Value) {
    reported = Lerp(t.from, t.to, eased);
  } else {
    auto* target = static_cast<GameObject*>(Object::Resolve(t.owner));
    if (t.kind == Kind::Move) {
      target->SetPosition(Lerp(t.fromPosition, t.toPosition, eased));
    } else {
      reported = Lerp(t.from, t.to, eased);
      target->SetRotationZ(reported);
    }
  }
  if (t.onStep) {
    // Moved out while it runs: the callback may replace it through its own handle.
    const uint32_t id = t.id;
    auto step = std::move(t.onStep);
    step(reported);
    // Found again by id, because tweens created in the callback may have moved the storage behind
    // `t`. A callback set in the meantime is kept.
    if (Tween* again = Find(id); again && !again->onStep) again->onStep = std::move(step);
  }
}

void TweenSystem::Finish(Tween& t) {
  // Marked before the callback runs, so a Complete from inside it does nothing and the callback
  // cannot run twice. The callback is moved to a local because it may add tweens and move `t`.
  t.done = true;
  if (auto complete = std::move(t.onComplete)) complete();
}

void TweenSystem::Tick(Engine& engine) {
  frame_ = engine.FrameCount();
  const float scaled = engine.time().deltaTime();
  const float unscaled = engine.time().unscaledDeltaTime();
  ticking_ = true;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // tweens_ does not grow during the tick (new tweens go to added_), so the reference holds.
    Tween& t = tweens_[i];
    if (t.done) continue;
    if (!Live(t)) {
      t.done = true;  // owner gone or switched off: dropped
      continue;
    }
    // A tween made earlier in this frame takes its first step on the next one, so it is not
    // charged for time before it existed.
    if (t.createdFrame == frame_) continue;
    t.elapsed += t.unscaled ? unscaled : scaled;
    if (t.elapsed + kTimeEpsilon < t.delay) continue;
    if (!t.started) Start(t);
    // With delay 0.5, duration 2 and elapsed 1.5, active is 1 and the fraction 0.5, which OutQuad
    // eases to 0.75.
    const float active = t.elapsed - t.delay;
    // A duration of zero or less ends on the first step and never reaches the division.
    const bool finished = t.duration <= 0 || active + kTimeEpsilon >= t.duration;
    const float fraction = finished ? 1.0f : active / t.duration;
    Apply(t, Evaluate(t.ease, fraction));
    // The step callback may have killed the tween or switched its owner off, and then onComplete
    // must not run.
    if (finished && !t.done && Live(t)) Finish(t);
  }
  ticking_ = false;
  std::erase_if(tweens_, [](const Tween& t) { return t.done; });
  // Added tweens have the higher ids, so appending them keeps the list sorted for the binary
  // search in Find.
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

// Matches tweens linked to the object as well as those it owns. Entries are only marked, so a
// callback may call this during a tick.
void TweenSystem::KillAll(const Object& owner) {
  const ObjectId id = owner.Id();
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list)
      if (t.owner == id || t.link == id) t.done = true;
}

bool TweenSystem::IsTweening(const Object& owner) const {
  const ObjectId id = owner.Id();
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (!t.done && (t.owner == id || t.link == id) && Live(t)) return true;
  return false;
}

// Tweens still waiting out their delay count as active.
size_t TweenSystem::ActiveCount() const {
  size_t count = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (!t.done && Live(t)) ++count;
  return count;
}

}  // namespace engine
