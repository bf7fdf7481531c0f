/*
 * Plays one named state at a time on a UI object: it keeps the state's clock, fires its timed
 * events, blends its key poses and moves on to its next state. OnEnable registers with
 * AnimatorSystem and starts the default state; Advance moves the clock, with FireDue running the
 * events that have come due. Handlers run in the middle of Advance and may start another state,
 * disable the animator or destroy it. Enter and ResetState therefore change serial_, and the code
 * checks it, together with a Ref to the animator, after each handler call.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/AnimatorSystem.h"

namespace engine::ui {

namespace {
// Summed 1/60 s steps miss round times by a few ulps: count them as reached.
constexpr float kEps = 1e-5f;
// Gives CurrentState something to return a reference to when no state is active.
const std::string kNoState;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Adds a state, or replaces the one of the same name in its old place, so that current_ stays
// valid and names stay unique.
Animator& Animator::AddState(AnimatorState state) {
  if (state.length < 0) state.length = 0;
  for (auto& e : state.events) {
    // A negative time means the end of the state. Later times are pulled back to the end, as the
    // clock of a one-shot state stops there.
    if (e.time < 0) e.time = state.length;
    e.time = std::min(e.time, state.length);
  }
  // FireDue and CurrentPose rely on sorted times. The stable sort keeps entries with equal times
  // in the order they were given.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  std::stable_sort(state.keys.begin(), state.keys.end(),
                   [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == state.name) {
      states_[i] = std::move(state);
      // Replacing the running state keeps its clock, so the event index must not point past the
      // new list.
      if (static_cast<int>(i) == current_) nextEvent_ = std::min(nextEvent_, states_[i].events.size());
      return *this;
    }
  }
  // May move the states in memory, so pointers from FindState or Current must not be kept across
  // this call.
  states_.push_back(std::move(state));
  return *this;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorState* Animator::Current() const {
  return current_ >= 0 ? &states_[static_cast<size_t>(current_)] : nullptr;
}

const std::string& Animator::CurrentState() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNoState;
}

// False once a one-shot state has ended, although CurrentState still names it.
bool Animator::IsPlaying(std::string_view name) const { return !ended_ && current_ >= 0 && CurrentState() == name; }

float Animator::NormalizedTime() const {
  const AnimatorState* s = Current();
  if (!s) return 0;
  if (s->length <= 0) return ended_ ? 1.0f : 0.0f;
  // The clock can be past the end when AddState has just put a shorter state in place of the
  // running one.
  return std::min(1.0f, time_ / s->length);
}

AnimPose Animator::CurrentPose() const {
  const AnimatorState* s = Current();
  if (!s || s->keys.empty()) return {};
  const auto& keys = s->keys;
  if (time_ <= keys.front().time) return keys.front().pose;
  if (time_ >= keys.back().time) return keys.back().pose;
  // Ends before the last key, since the check above has dealt with times at or after it. Among
  // keys with equal times the last one counts.
  size_t i = 1;
  while (keys[i].time <= time_) ++i;
  const PoseKey& a = keys[i - 1];
  const PoseKey& b = keys[i];
  const float span = b.time - a.time;
  // The ease of the later key shapes the stretch. Between keys at 0 and 0.5, time 0.25 gives 0.5
  // before easing.
  const float t = Evaluate(b.ease, span > 0 ? (time_ - a.time) / span : 1);
  return {Lerp(a.pose.scale, b.pose.scale, t),
          Lerp(a.pose.alpha, b.pose.alpha, t),
          {Lerp(a.pose.offset.x, b.pose.offset.x, t), Lerp(a.pose.offset.y, b.pose.offset.y, t)}};
}

ResponseList<>& Animator::Event(std::string_view name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) it = handlers_.emplace(std::string(name), ResponseList<>{}).first;
  return it->second;
}

void Animator::Play(std::string_view state, bool restart) {
  if (!IsActiveAndEnabled()) {
    GetEngine().log().Warning("Animator on '" + gameObject().Name() + "': Play(\"" + std::string(state) +
                              "\") ignored, the object is inactive");
    return;
  }
  int index = -1;
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) index = static_cast<int>(i);
  if (index < 0) {
    GetEngine().log().Warning("Animator on '" + gameObject().Name() + "' has no state \"" + std::string(state) + "\"");
    return;
  }
  // A finished one-shot state plays again without restart; a state still running is left alone.
  const bool finished = ended_ && !states_[static_cast<size_t>(index)].loop;
  if (index == current_ && !restart && !finished) return;
  Enter(index);
}

// Events at time 0 do not fire here but in the next Advance.
void Animator::Enter(int index) {
  current_ = index;
  time_ = 0;
  nextEvent_ = 0;
  ended_ = false;
  loops_ = 0;
  ++serial_;
}

void Animator::ResetState() {
  current_ = -1;
  time_ = 0;
  nextEvent_ = 0;
  ended_ = false;
  loops_ = 0;
  ++serial_;
}

// Returns true when the events due have fired and the same state run is still going on. On false
// the caller must stop at once, as the animator may be gone.
bool Animator::FireDue(uint64_t serial, const Ref<Animator>& self) {
  while (current_ >= 0) {
    const auto& events = states_[static_cast<size_t>(current_)].events;
    if (nextEvent_ >= events.size() || events[nextEvent_].time > time_ + kEps) return true;
    // The name is copied and the index moved on before the call, because a handler may change
    // states_.
    const std::string name = events[nextEvent_++].name;
    if (auto it = handlers_.find(name); it != handlers_.end()) it->second.Invoke();
    // self comes first: serial_ may not be read once the animator is destroyed.
    if (!self || serial_ != serial) return false;
    onEvent.Invoke(name);
    if (!self || serial_ != serial) return false;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (current_ < 0 || ended_) return;
  const Ref<Animator> self(this);
  const uint64_t serial = serial_;
  // A negative speed stands still; it does not play backwards.
  time_ += std::max(0.0f, seconds * speed);
  // One long step can pass several loop ends. With length 0.5 and a step of 1.2 from 0, the events
  // fire for two full loops, and the clock stops at 0.2 after firing those due by then.
  for (;;) {
    if (!FireDue(serial, self)) return;
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    if (time_ + kEps < s.length) return;
    if (s.loop) {
      // Without this a looping state of no length would never leave the loop.
      if (s.length <= 0) return;
      // kEps lets a loop end slightly early, which would leave a tiny negative time.
      time_ = std::max(0.0f, time_ - s.length);
      nextEvent_ = 0;
      ++loops_;
      continue;
    }
    time_ = s.length;
    ended_ = true;
    // Copied because the handler may change states_ and leave s dangling.
    const std::string name = s.name;
    const std::string next = s.next;
    onStateEnded.Invoke(name);
    // A state started by the handler takes precedence over next.
    if (!self || serial_ != serial || next.empty()) return;
    for (size_t i = 0; i < states_.size(); ++i)
      if (states_[i].name == next) {
        // Time left over from this step is not carried into the next state.
        Enter(static_cast<int>(i));
        return;
      }
    return;
  }
}

void Animator::OnEnable() {
  GetEngine().System<AnimatorSystem>().Register(*this);
  if (!defaultState.empty()) Play(defaultState, true);
}

void Animator::OnDisable() {
  // Also changes serial_, which stops an Advance in progress when a handler disables the animator.
  ResetState();
  if (auto* system = GetEngine().GetSystem<AnimatorSystem>()) system->Unregister(*this);
}

}  // namespace engine::ui
