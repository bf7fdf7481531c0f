/*
 * Runs one effect as a clock with four states. Play, Stop, Pause and Clear change the state, and
 * Advance moves the clock and calls End once the timeline or the stop fade has run out. End only
 * raises a flag; ParticleEffectSystem::Tick takes it later and fires onStopped. Seed, FadeAlpha,
 * LiveCount and DrawColor are worked out on request from this state and the settings, so no single
 * particle is stored.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEffectSystem.h"

namespace engine {

namespace {
// Absorbs float drift of per-frame accumulation, so a 1 s effect at 60 fps ends on frame 60.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void ParticleEffect::Register() {
  if (serial_ == 0) serial_ = GetEngine().System<ParticleEffectSystem>().NextSerial();
}

void ParticleEffect::Wake() {
  if (!listed_ && NeedsTicks()) GetEngine().System<ParticleEffectSystem>().Wake(*this);
}

void ParticleEffect::Play() {
  if (!IsActiveAndEnabled()) return;  // an effect on a switched-off object cannot play
  Register();
  if (state_ == State::Playing) return;
  if (state_ == State::Paused) {
    state_ = pausedWhileStopping_ ? State::Stopping : State::Playing;
    pausedWhileStopping_ = false;
    Wake();
    return;
  }
  state_ = State::Playing;
  stopNotice_ = false;
  elapsed_ = 0;
  fadeElapsed_ = 0;
  clearedAt_ = 0;
  ++playCount_;
  playFrame_ = GetEngine().FrameCount();
  Wake();
}

void ParticleEffect::Stop(bool clearAtOnce) {
  if (state_ == State::Stopped) return;
  if (state_ == State::Stopping && !clearAtOnce) return;
  if (clearAtOnce || settings.stopFadeTime <= 0) {
    End();
    return;
  }
  state_ = State::Stopping;
  pausedWhileStopping_ = false;
  fadeElapsed_ = 0;
}

void ParticleEffect::Pause() {
  if (state_ != State::Playing && state_ != State::Stopping) return;
  pausedWhileStopping_ = state_ == State::Stopping;
  state_ = State::Paused;
}

void ParticleEffect::Clear() {
  // A paused fade counts as fading too, so clearing it ends the effect instead of leaving an empty
  // fade to resume.
  if (state_ == State::Stopping || (state_ == State::Paused && pausedWhileStopping_)) {
    End();
    return;
  }
  clearedAt_ = elapsed_;
}

void ParticleEffect::End() {
  state_ = State::Stopped;
  pausedWhileStopping_ = false;
  stopNotice_ = true;
  // An effect that has been paused for a tick is off the system's list, so its notice would stay
  // undelivered without this. When Advance calls End, the effect is still listed and Wake does
  // nothing.
  if (serial_ != 0 && gameObject().IsAlive()) Wake();
}

void ParticleEffect::Advance(float scaledDelta, float unscaledDelta, uint64_t frame) {
  if (state_ != State::Playing && state_ != State::Stopping) return;
  // Resuming from a pause leaves playFrame_ alone, so only a fresh start skips a frame of time.
  if (frame == playFrame_) return;
  const float dt = settings.useUnscaledTime ? unscaledDelta : scaledDelta;
  elapsed_ += dt;
  if (state_ == State::Stopping) {
    fadeElapsed_ += dt;
    if (fadeElapsed_ + kTimeEpsilon >= settings.stopFadeTime) {
      End();
      return;
    }
  }
  if (!settings.loop && elapsed_ + kTimeEpsilon >= settings.duration) End();
}

bool ParticleEffect::TakeStopNotice() { return std::exchange(stopNotice_, false); }

float ParticleEffect::CycleTime() const {
  if (settings.duration <= 0) return 0;
  // With a duration of 2 and 5 seconds elapsed, a looping effect is at 1 and a non-looping one is
  // held at 2.
  if (settings.loop) return std::fmod(elapsed_, settings.duration);
  return std::min(elapsed_, settings.duration);
}

uint32_t ParticleEffect::Seed() const {
  const uint32_t base = settings.seed != 0 ? settings.seed : Id().index * 2654435761u;
  // The play count is mixed in even when settings.seed is fixed, so each replay gets another
  // pattern, yet the same play number repeats exactly. The unsigned products wrap by design of the
  // type.
  return base ^ (static_cast<uint32_t>(playCount_) * 0x9E3779B9u);
}

float ParticleEffect::FadeAlpha() const {
  const bool fading = state_ == State::Stopping || (state_ == State::Paused && pausedWhileStopping_);
  if (state_ == State::Stopped) return 0;
  if (!fading || settings.stopFadeTime <= 0) return 1;
  return std::clamp(1.0f - fadeElapsed_ / settings.stopFadeTime, 0.0f, 1.0f);
}

int ParticleEffect::LiveCount() const {
  if (state_ == State::Stopped) return 0;
  // Rounding up keeps at least one particle until the alpha reaches 0: a count of 10 at alpha 0.25
  // gives 2.5, drawn as 3.
  return static_cast<int>(std::ceil(static_cast<float>(std::max(0, settings.count)) * FadeAlpha()));
}

Color ParticleEffect::DrawColor() const {
  Color c = settings.color;
  c.a *= FadeAlpha();
  return c;
}

void ParticleEffect::OnEnable() {
  Register();
  if (settings.playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  // Switching the object off removes its particles without a stopped notice.
  state_ = State::Stopped;
  // listed_ stays as it is, because the entry may still be in the system's list; the next Tick
  // drops it if the effect is still idle.
  pausedWhileStopping_ = false;
  stopNotice_ = false;
  elapsed_ = 0;
  fadeElapsed_ = 0;
}

}  // namespace engine
