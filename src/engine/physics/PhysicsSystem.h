#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

struct PhysicsDef {
  Vec2 gravity;                     // none: the field is seen from above
  float maxSubstep = 1.0f / 60.0f;  // a frame's time is split into steps no longer than this
  int velocityIterations = 8;
  int positionIterations = 3;
  // Time-of-impact pass against tunnelling; worth it only for bodies that cross their own size in a step.
  bool continuousCollision = true;
};

// The 2D physics world: one simulation per scene (made when the scene's first body appears,
// dropped when the scene unloads), stepped in frame phase 3 by the frame's scaled time (nothing
// moves at time scale 0). Get it with engine.System<PhysicsSystem>().
//
// Each step: shapes waiting to enter the world are added, objects moved by code since the last
// step are teleported (rescaled ones get their shapes rebuilt), the world steps, simulated
// positions are written back to the transforms, and the buffered enter/exit calls are delivered.
class PhysicsSystem final : public EngineSystem {
 public:
  explicit PhysicsSystem(PhysicsDef def = {});
  // The settings of worlds made from now on and (all but gravity) of the existing ones.
  void SetDef(const PhysicsDef& def);
  const PhysicsDef& Def() const { return def_; }
  ~PhysicsSystem() override;

  FrameSlot Slot() const override { return FrameSlot::Physics; }
  void Tick(Engine& engine) override;
  void OnSceneUnloading(Scene& scene) override;

  // Simulates `seconds` of game time as one frame's physics phase (Tick passes the frame's time).
  void Simulate(float seconds);

  // ---- collision matrix (every pair collides until told otherwise) ----
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  // The layers `layer` collides with.
  LayerMask CollisionMask(int layer) const;

  // ---- queries (see the transforms as they are now) ----
  std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = Layers::All,
                                       bool includeTriggers = true);

  // ---- numbers for tests and benchmarks ----
  size_t WorldCount() const { return worlds_.size(); }
  size_t BodyCount() const;
  uint64_t EntersDelivered() const { return entersDelivered_; }
  uint64_t ExitsDelivered() const { return exitsDelivered_; }
  size_t ContactCount() const;  // touching shape pairs now

 private:
  friend class Rigidbody;
  friend class Collider;
  struct World;
  class Listener;
  class Filter;
  struct ContactEvent {
    Ref<Collider> a, b;
    uint32_t epochA = 0, epochB = 0;
    bool begin = false;
    bool trigger = false;
  };
  struct ExitCall {
    Ref<Collider> self, other;
    Ref<GameObject> selfBody, otherBody;  // Rigidbody objects when on a parent
    bool trigger = false;
    bool selfEntered = true, otherEntered = true;  // only a side that got its enter gets the exit
  };
  using Exits = std::vector<ExitCall>;
  // A buffer for one switch-off's exits, borrowed from the system's own (calls nest: each depth has
  // its buffer), so switching pooled objects on and off allocates nothing once they have grown.
  class ScratchExits {
   public:
    explicit ScratchExits(PhysicsSystem& ps) : ps_(ps) {
      if (ps_.exitDepth_ == ps_.exitBuffers_.size()) ps_.exitBuffers_.emplace_back().reserve(kExitRoom);
      exits = &ps_.exitBuffers_[ps_.exitDepth_++];
      exits->clear();
    }
    ~ScratchExits() { --ps_.exitDepth_; }
    ScratchExits(const ScratchExits&) = delete;
    ScratchExits& operator=(const ScratchExits&) = delete;
    Exits* exits;

   private:
    PhysicsSystem& ps_;
  };
  // A new buffer has room for the exits of a body in a packed crowd (the touches of each of its
  // shapes at once), so the first death in a crowd does not grow it mid-frame.
  static constexpr size_t kExitRoom = 64;
  std::deque<Exits> exitBuffers_;  // a deque: borrowed buffers stay put while deeper ones are added
  size_t exitDepth_ = 0;

  // Component hooks.
  void BodyEnabled(Rigidbody& rb);
  void BodyDisabled(Rigidbody& rb);
  void ClaimShapes(GameObject& o, Rigidbody& rb, Exits& exits);
  void ColliderEnabled(Collider& c);
  void ColliderDisabled(Collider& c);
  void RebuildBody(Rigidbody& rb);
  void RebuildCollider(Collider& c);
  void ApplyMass(Rigidbody& rb);
  void RefilterCollider(Collider& c);

  // Materialises bodies and shapes that wait for a step.
  void Flush();
  void CreateBody(Rigidbody& rb);
  void DestroyBody(Rigidbody& rb, Exits& exits);
  void Attach(Collider& c);
  void Detach(Collider& c, Exits& exits);
  static Rigidbody* NearestRigidbody(const Collider& c);
  Rigidbody* FindRigidbody(const Collider& c);  // nearest one, with its body made
  static Collider::Geometry GeometryOf(const Collider& c, const Rigidbody* rb);
  b2World& WorldFor(Scene& scene);
  void SyncTransforms(bool reshape);
  void WriteBack();
  void DeliverEvents();
  void DeliverExits(Exits& exits);
  void DeliverExit(const ExitCall& exit);
  // Calls every component of `self`'s object (and of its Rigidbody's object) while `valid` holds.
  template <class Valid>
  void CallSide(Collider& self, GameObject* bodyObject, Collider& other, bool enter, bool trigger, Valid valid);
  static GameObject* BodyObjectOf(const Collider& c);
  template <class T>
  static void Register(std::vector<T*>& list, T& item);
  template <class T>
  static void Unregister(std::vector<T*>& list, T& item);
  static bool EraseTouch(std::vector<Collider::Touch>& list, const Collider& other, Collider::Touch* out = nullptr);
  void RefilterAll();

  // Box2D callbacks.
  void Buffer(b2Fixture* a, b2Fixture* b, bool begin);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;

  PhysicsDef def_;
  std::vector<std::unique_ptr<World>> worlds_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Filter> filter_;
  std::vector<Rigidbody*> bodies_;    // rigidbodies with a body, unregistered before it goes
  std::vector<Collider*> colliders_;  // colliders in the world, unregistered before they leave
  std::vector<Ref<Rigidbody>> pendingBodies_;
  std::vector<Ref<Collider>> pendingColliders_;
  std::vector<Ref<Rigidbody>> flushingBodies_;  // the batches being flushed, kept for their memory
  std::vector<Ref<Collider>> flushingColliders_;
  std::vector<ContactEvent> events_;
  std::vector<ContactEvent> delivering_;     // the batch being delivered, kept for its memory
  std::vector<Ref<Component>> callTargets_;  // stack of the contact calls under way
  std::array<LayerMask, Layers::Count> matrix_;
  uint64_t pairSerial_ = 0;
  uint64_t entersDelivered_ = 0;
  uint64_t exitsDelivered_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
