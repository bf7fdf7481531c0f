#pragma once
#include <cstdint>

#include "engine/event/Delegate.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ParticleEffectDef {
  float duration = 1.0f;         // seconds of one cycle
  bool loop = false;             // a looping effect never ends by itself
  bool playOnEnable = true;      // plays from the start each time its object becomes active
  bool useUnscaledTime = false;  // real time instead of game time (UI effects while paused)
  float stopFadeTime = 0.0f;     // seconds particles linger after Stop(); 0 = gone at once
  int count = 10;                // particles the front end draws while playing
  float size = 1.0f;
  Color color = Color::White();
  uint32_t seed = 0;  // 0: derived from the object and the play count (deterministic, never global random)
};

// A particle effect as a timeline; the front end draws particles from elapsed time, seed, colour,
// count and size. Headless it only keeps time and state.
//
// States: Stopped -> Play -> Playing -> (duration reached, not looping) -> Stopped
//         Playing -> Stop -> Stopping (stopFadeTime > 0) -> Stopped, or Stopped at once
//         Playing/Stopping -> Pause -> Paused -> Play -> resumes where it was
// onStopped fires once per end (timeline end or Stop), in the particle phase of the frame (phase 6),
// not inside Stop(). Deactivating the object clears the effect silently; a Play() before the
// notice is delivered cancels it.
class ParticleEffect : public Renderer {
 public:
  enum class State { Stopped, Playing, Paused, Stopping };

  explicit ParticleEffect(ParticleEffectDef def = {}) : settings(def) {}

  ParticleEffectDef settings;
  Delegate<> onStopped;

  void Play();
  void Stop(bool clearAtOnce = false);
  void Pause();
  // Removes the live particles; a fading effect ends at once, a playing one keeps emitting.
  void Clear();

  State GetState() const { return state_; }
  // True while emitting or fading out; false when paused or stopped.
  bool IsPlaying() const { return state_ == State::Playing || state_ == State::Stopping; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  bool IsEmitting() const { return state_ == State::Playing || (state_ == State::Paused && !pausedWhileStopping_); }

  // ---- drawing state ----
  float Elapsed() const { return elapsed_; }  // seconds since Play, across loops
  float CycleTime() const;                    // 0..duration within the current cycle
  float ClearedAt() const { return clearedAt_; }  // particles born before this elapsed time are gone
  uint32_t Seed() const;
  int PlayCount() const { return playCount_; }
  float FadeAlpha() const;  // 1, falling to 0 over the stop fade
  int LiveCount() const;
  Color DrawColor() const;

  // Called by ParticleEffectSystem.
  void Advance(float scaledDelta, float unscaledDelta, uint64_t frame);
  bool TakeStopNotice();
  // Playing, fading or with a notice to deliver: the particle system keeps it listed.
  bool NeedsTicks() const { return state_ == State::Playing || state_ == State::Stopping || stopNotice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleEffectSystem;
  void Register();
  void Wake();
  void End();

  State state_ = State::Stopped;
  bool pausedWhileStopping_ = false;
  bool stopNotice_ = false;
  uint64_t serial_ = 0;  // order of first registration; 0 until then
  bool listed_ = false;   // in the particle system's list
  float elapsed_ = 0;
  float fadeElapsed_ = 0;
  float clearedAt_ = 0;
  int playCount_ = 0;
  uint64_t playFrame_ = 0;  // time starts counting in the frame after Play
};

}  // namespace engine
