#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fx/Ease.h"

namespace engine {

class TweenSystem;

// Handle to a tween; setters chain. A handle to a finished, killed or dropped tween does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  bool IsActive() const;  // waiting for its delay or running
  void Kill();            // drops it: no more steps, no completion
  void Complete();        // jumps to the end value now and runs the completion callback

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetUnscaled(bool unscaled = true);  // real time: runs on while the game is paused
  // Also dropped when this object is destroyed or switched off (e.g. the component whose members
  // the callbacks touch, when it is not the tween's owner).
  TweenHandle& SetLink(Object& object);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Called after each step with the current value (value tween: the value; rotation: the angle;
  // move: the eased fraction).
  TweenHandle& OnStep(std::function<void(float)> callback);
  uint32_t Id() const { return id_; }

 private:
  friend class TweenSystem;
  TweenHandle(TweenSystem* system, uint32_t id) : system_(system), id_(id) {}
  TweenSystem* system_ = nullptr;
  uint32_t id_ = 0;
};

// Tweens of values, positions and z rotations, stepped in frame phase 6.
//
// Every tween has an owner (the object it moves, or the component that asked for a value tween).
// When the owner (or a linked object) is destroyed or switched off, the tween is dropped without
// another step or its completion, so callbacks never reach a dead object.
// A tween made during a frame takes its first step in the next frame, so a 0.8 s tween at 60 fps
// completes exactly 48 frames later and chains add up exactly.
class TweenSystem : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Tweens; }
  void Tick(Engine& engine) override;

  Ease defaultEase = Ease::OutQuad;  // the ease of a new tween

  // A float from `from` to `to`; onStep receives each value.
  TweenHandle Value(Object& owner, float from, float to, float duration, std::function<void(float)> onStep);
  // The object's world position to `to`.
  TweenHandle Move(GameObject& target, Vec3 to, float duration);
  // The object's z rotation from its current angle to an absolute angle in degrees, without taking
  // the short way round: 0 -> 1080 is three full turns.
  TweenHandle RotateZ(GameObject& target, float toDegrees, float duration);

  void KillAll(const Object& owner);  // tweens owned by or linked to the object
  bool IsTweening(const Object& owner) const;
  size_t ActiveCount() const;
  // Room for that many simultaneous tweens; storage grows on demand, so this is only a hint.
  void SetCapacity(size_t tweens, size_t sequences = 0) {
    (void)tweens;
    (void)sequences;
  }

 private:
  friend class TweenHandle;
  enum class Kind : uint8_t { Value, Move, RotateZ };
  struct Tween {
    uint32_t id = 0;
    Kind kind = Kind::Value;
    bool done = false;
    bool started = false;
    bool unscaled = false;
    Ease ease = Ease::OutQuad;
    bool ownerIsObject = false;  // a GameObject, else a Component
    bool linkIsObject = false;
    ObjectId owner;
    ObjectId link;
    float from = 0, to = 0;
    Vec3 fromPosition, toPosition;
    float duration = 0, delay = 0, elapsed = 0;
    uint64_t createdFrame = 0;
    std::function<void(float)> onStep;
    std::function<void()> onComplete;
  };

  TweenHandle Add(Tween tween);
  Tween* Find(uint32_t id);
  static bool Live(const Tween& t);
  static bool SwitchedOn(ObjectId id, bool isObject);
  void Start(Tween& t);
  void Apply(Tween& t, float eased);
  void Finish(Tween& t);

  std::vector<Tween> tweens_;
  std::vector<Tween> added_;  // made while ticking; joins tweens_ after the tick
  bool ticking_ = false;
  uint32_t nextId_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace engine
