#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/event/ResponseList.h"
#include "engine/fx/Ease.h"

namespace engine::ui {

// What an animation does to its object's subtree when drawn: uniform scale about the node's
// pivot, opacity, and an offset in canvas pixels. Identity at rest.
struct AnimPose {
  float scale = 1;
  float alpha = 1;
  Vec2 offset{};
  bool operator==(const AnimPose&) const = default;
};

struct PoseKey {
  float time = 0;  // seconds into the clip
  AnimPose pose{};
  Ease ease = Ease::Linear;  // of the stretch that ends at this key
};

// A timed callback inside a clip; `name` selects the handlers of Animator::Event(name).
struct AnimationEvent {
  static constexpr float kClipEnd = -1;  // the end of the clip, whatever its length
  float time = 0;
  std::string name{};
};

// One state of an animator: a clip of `length` seconds.
struct AnimatorState {
  std::string name{};
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events{};
  std::vector<PoseKey> keys{};  // empty: the state does not move anything
  std::string next{};           // entered (from its start) when this non-looping state ends
};

enum class AnimatorUpdateMode { Scaled, Unscaled };

// Named states with clips, timed events and an end-of-state callback, ticked by AnimatorSystem in
// frame phase 6. The play head of a newly played state starts at 0 and moves by each tick's
// delta, beginning with the tick of the frame Play was called in (so a clip of L seconds ends on
// the tick where the summed frame time reaches L). Events fire when the play head reaches their
// time (an event at 0 on the first tick); at the end of a non-looping state, its end events fire,
// then `onStateEnded`, then `next` is entered if set.
//
//   Play(s) with s the current state continues it (nothing restarts), unless s has ended and does
//     not loop: a finished clip played again starts over.
//   Play(s, true) always starts over. Playing another state drops the old one at once: its
//     pending events never fire.
//   Deactivation (or disabling the component) resets the animator: no current state, nothing
//     pending. On activation it enters `defaultState` from the start, if one is set.
//   Play on an inactive animator is ignored (with a warning), as nothing would keep it.
class Animator : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = Animator;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Animator>(); }
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
  float speed = 1;
  std::string defaultState;

  // Adds or replaces a state; clip-end event times are resolved, all are clamped into the clip.
  Animator& AddState(AnimatorState state);
  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorState>& States() const { return states_; }

  void Play(std::string_view state, bool restart = false);
  // Clears the current state; nothing pending fires.
  void ResetState();

  const AnimatorState* Current() const;
  // Name of the current state, empty when none.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view name) const { return CurrentState() == name; }
  // In that state and not yet at its end.
  bool IsPlaying(std::string_view name) const;
  bool HasEnded() const { return ended_; }
  float StateTime() const { return time_; }  // seconds since the state began (within the loop)
  // 0..1 through the clip (looping states: through the current loop); 0 with no state.
  float NormalizedTime() const;
  int LoopCount() const { return loops_; }
  // The pose of the current state at the play head; identity with no state.
  AnimPose CurrentPose() const;

  // Handlers of a named event ("AfterCloseAnim"): wire them in the scene builder.
  ResponseList<>& Event(std::string_view name);
  // Every event, with its name (after the named handlers).
  ResponseList<const std::string&> onEvent;
  // A non-looping state reached its end (after its end events), with the state's name.
  ResponseList<const std::string&> onStateEnded;

  // Moves the play head by `seconds` (before speed). AnimatorSystem calls it every frame.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(int index);
  // Fires the events up to the play head; false when a handler replaced or reset the state.
  bool FireDue(uint64_t serial, const Ref<Animator>& self);

  std::vector<AnimatorState> states_;
  std::map<std::string, ResponseList<>, std::less<>> handlers_;
  int current_ = -1;
  float time_ = 0;
  size_t nextEvent_ = 0;
  bool ended_ = false;
  int loops_ = 0;
  uint64_t serial_ = 0;  // bumped whenever the play head jumps: stops events of the old run
};

}  // namespace engine::ui
