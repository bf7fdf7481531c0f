#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Smallest half size or radius handed to Box2D: a zero-area polygon is invalid there.
constexpr float kMinHalfSize = 0.005f;
constexpr float kMinMass = 1e-6f;
// Moves and rotations below this are float noise, not a change of shape.
constexpr float kGeometryTolerance = 1e-4f;

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

Vec2 Rotate(Vec2 v, float radians) {
  if (radians == 0) return v;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

constexpr size_t kTouchRoom = 32;  // shapes touching one shape at once in a crowd packed by a pull
constexpr size_t kShapesRoom = 4;  // shapes on one body (a unit's own and its triggers)
// A shape with no body of its own stands still (a wall, the tower): a whole crowd piles up on it.
constexpr size_t kStillTouchRoom = 256;

float AngleOf(const GameObject& o) { return o.RotationZ() * kDegToRad; }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

template <class T>
void PhysicsSystem::Unregister(std::vector<T*>& list, T& item) {
  const size_t i = item.registryIndex_;
  if (i >= list.size() || list[i] != &item) return;
  list[i] = list.back();
  list[i]->registryIndex_ = i;
  list.pop_back();
  item.registryIndex_ = static_cast<size_t>(-1);
}

template <class T>
void PhysicsSystem::Register(std::vector<T*>& list, T& item) {
  item.registryIndex_ = list.size();
  list.push_back(&item);
}

bool PhysicsSystem::EraseTouch(std::vector<Collider::Touch>& list, const Collider& other, Collider::Touch* out) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->other == &other) {
      if (out) *out = *it;
      list.erase(it);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- Box2D glue

struct PhysicsSystem::World {
  Scene* scene = nullptr;
  std::unique_ptr<b2World> world;
};

class PhysicsSystem::Listener final : public b2ContactListener {
 public:
  explicit Listener(PhysicsSystem& s) : s_(s) {}
  void BeginContact(b2Contact* c) override { s_.Buffer(c->GetFixtureA(), c->GetFixtureB(), true); }
  void EndContact(b2Contact* c) override { s_.Buffer(c->GetFixtureA(), c->GetFixtureB(), false); }

 private:
  PhysicsSystem& s_;
};

class PhysicsSystem::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const PhysicsSystem& s) : s_(s) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return s_.ShouldCollide(a, b); }

 private:
  const PhysicsSystem& s_;
};

bool Collider::Geometry::Near(const Geometry& o) const {
  return std::fabs(center.x - o.center.x) <= kGeometryTolerance &&
         std::fabs(center.y - o.center.y) <= kGeometryTolerance &&
         std::fabs(half.x - o.half.x) <= kGeometryTolerance * 0.01f &&
         std::fabs(half.y - o.half.y) <= kGeometryTolerance * 0.01f && std::fabs(angle - o.angle) <= kGeometryTolerance;
}

PhysicsSystem::PhysicsSystem(PhysicsDef def)
    : def_(def), listener_(std::make_unique<Listener>(*this)), filter_(std::make_unique<Filter>(*this)) {
  matrix_.fill(Layers::All);
}

PhysicsSystem::~PhysicsSystem() {
  // Scenes unload before systems go, so nothing should point into the worlds any more.
  for (Rigidbody* rb : bodies_) rb->body_ = nullptr;
  for (Collider* c : colliders_) {
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
  }
}

void PhysicsSystem::Buffer(b2Fixture* a, b2Fixture* b, bool begin) {
  // Contacts that Box2D drops outside a step come from our own removals, which report their exits themselves.
  if (!stepping_) return;
  Collider* ca = ColliderOf(a);
  Collider* cb = ColliderOf(b);
  if (!ca || !cb) return;
  events_.push_back(
      {Ref<Collider>(ca), Ref<Collider>(cb), ca->epoch_, cb->epoch_, begin, a->IsSensor() || b->IsSensor()});
}

bool PhysicsSystem::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
  const Collider* ca = ColliderOf(a);
  const Collider* cb = ColliderOf(b);
  return ca && cb && LayersCollide(ca->def_.layer, cb->def_.layer);
}

b2World& PhysicsSystem::WorldFor(Scene& scene) {
  for (auto& w : worlds_)
    if (w->scene == &scene) return *w->world;
  auto w = std::make_unique<World>();
  w->scene = &scene;
  w->world = std::make_unique<b2World>(ToB2(def_.gravity));
  w->world->SetAllowSleeping(false);  // contacts of resting bodies stay live
  w->world->SetContinuousPhysics(def_.continuousCollision);
  w->world->SetContactListener(listener_.get());
  w->world->SetContactFilter(filter_.get());
  worlds_.push_back(std::move(w));
  return *worlds_.back()->world;
}

void PhysicsSystem::SetDef(const PhysicsDef& def) {
  def_ = def;
  for (auto& w : worlds_) w->world->SetContinuousPhysics(def_.continuousCollision);
}

size_t PhysicsSystem::ContactCount() const {
  size_t n = 0;
  for (auto& w : worlds_)
    for (const b2Contact* c = w->world->GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) ++n;
  return n;
}

size_t PhysicsSystem::BodyCount() const {
  size_t n = 0;
  for (auto& w : worlds_) n += static_cast<size_t>(w->world->GetBodyCount());
  return n;
}

// ---------------------------------------------------------------- layers

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
  const LayerMask bitA = Layers::Bit(a), bitB = Layers::Bit(b);
  if (!bitA || !bitB) return;
  const LayerMask beforeA = matrix_[static_cast<size_t>(a)];
  if (collide) {
    matrix_[static_cast<size_t>(a)] |= bitB;
    matrix_[static_cast<size_t>(b)] |= bitA;
  } else {
    matrix_[static_cast<size_t>(a)] &= ~bitB;
    matrix_[static_cast<size_t>(b)] &= ~bitA;
  }
  if (matrix_[static_cast<size_t>(a)] != beforeA) RefilterAll();
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
  const LayerMask bitB = Layers::Bit(b);
  if (!Layers::Bit(a) || !bitB) return false;
  return (matrix_[static_cast<size_t>(a)] & bitB) != 0;
}

LayerMask PhysicsSystem::CollisionMask(int layer) const {
  return Layers::Bit(layer) ? matrix_[static_cast<size_t>(layer)] : 0;
}

void PhysicsSystem::RefilterCollider(Collider& c) {
  if (!c.fixture_) return;
  c.fixture_->Refilter();
  // Re-setting the transform makes Box2D look for the newly allowed pairs at the next step.
  b2Body* body = c.fixture_->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsSystem::RefilterAll() {
  for (Collider* c : colliders_) c->fixture_->Refilter();
  for (auto& w : worlds_)
    for (b2Body* b = w->world->GetBodyList(); b; b = b->GetNext()) b->SetTransform(b->GetPosition(), b->GetAngle());
}

// ---------------------------------------------------------------- component hooks

void PhysicsSystem::BodyEnabled(Rigidbody& rb) {
  // Room for its shapes from the first switch-on: a pooled unit made ahead of the fight (and never
  // on the field since) gets its body without allocating in the middle of a frame.
  rb.attached_.reserve(kShapesRoom);
  rb.pending_ = true;
  pendingBodies_.emplace_back(&rb);
  // Shapes below that sit on another body (their own, or a farther parent's) move to this one.
  ScratchExits scratch(*this);
  Exits& exits = *scratch.exits;
  ClaimShapes(rb.gameObject(), rb, exits);
  DeliverExits(exits);
}

void PhysicsSystem::ClaimShapes(GameObject& o, Rigidbody& rb, Exits& exits) {
  // A walk of its own, not a component search: a pooled body switched on allocates nothing here.
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
  for (auto& component : o.Components()) {
    auto* c = component->IsAlive() ? component->As<Collider>() : nullptr;
    if (c && c->fixture_ && c->attachedTo_ != &rb && NearestRigidbody(*c) == &rb) {
      Detach(*c, exits);
      c->pending_ = true;
      pendingColliders_.emplace_back(c);
    }
  }
  for (GameObject* child : o.Children()) ClaimShapes(*child, rb, exits);
}

void PhysicsSystem::BodyDisabled(Rigidbody& rb) {
  rb.pending_ = false;
  ScratchExits scratch(*this);
  Exits& exits = *scratch.exits;
  DestroyBody(rb, exits);
  DeliverExits(exits);
}

void PhysicsSystem::ColliderEnabled(Collider& c) {
  // Room for a crowd's touches from the first switch-on, as for a body's shapes; a shape without a
  // body gets its bigger room when it is attached.
  c.touching_.reserve(kTouchRoom);
  if (c.fixture_) return;
  c.pending_ = true;
  pendingColliders_.emplace_back(&c);
}

void PhysicsSystem::ColliderDisabled(Collider& c) {
  c.pending_ = false;
  ScratchExits scratch(*this);
  Exits& exits = *scratch.exits;
  Detach(c, exits);
  DeliverExits(exits);
}

void PhysicsSystem::RebuildCollider(Collider& c) {
  if (!c.fixture_) return;
  ScratchExits scratch(*this);
  Exits& exits = *scratch.exits;
  Detach(c, exits);
  Attach(c);
  DeliverExits(exits);
}

void PhysicsSystem::RebuildBody(Rigidbody& rb) {
  if (!rb.body_) return;
  const Vec2 velocity = rb.Velocity();
  const float spin = rb.AngularVelocity();
  ScratchExits scratch(*this);
  Exits& exits = *scratch.exits;
  DestroyBody(rb, exits);  // its shapes wait to come back
  rb.velocity_ = velocity;
  rb.angularVelocity_ = spin;
  if (rb.IsActiveAndEnabled()) CreateBody(rb);
  Flush();
  DeliverExits(exits);
}

void PhysicsSystem::ApplyMass(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from shape area; keep its centre and inertia spread but set the mass itself.
  const b2Vec2 velocity = b->GetLinearVelocity();
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  const float mass = std::max(rb.def_.mass, kMinMass);
  if (md.mass > 0) md.I *= mass / md.mass;
  md.mass = mass;
  b->SetMassData(&md);
  b->SetLinearVelocity(velocity);
}

// ---------------------------------------------------------------- bodies and shapes

void PhysicsSystem::Flush() {
  if (pendingBodies_.empty() && pendingColliders_.empty()) return;
  // Each list trades places with a spare one kept for its memory (as the contact batches do), so a
  // pooled object's return allocates nothing once they have grown.
  std::vector<Ref<Rigidbody>> bodies = std::move(flushingBodies_);
  bodies.clear();
  bodies.swap(pendingBodies_);
  for (auto& ref : bodies) {
    Rigidbody* rb = ref.Get();
    if (!rb || !rb->pending_) continue;
    rb->pending_ = false;
    if (!rb->body_ && rb->IsActiveAndEnabled()) CreateBody(*rb);
  }
  bodies.clear();
  flushingBodies_ = std::move(bodies);
  std::vector<Ref<Collider>> colliders = std::move(flushingColliders_);
  colliders.clear();
  colliders.swap(pendingColliders_);
  for (auto& ref : colliders) {
    Collider* c = ref.Get();
    if (!c || !c->pending_) continue;
    c->pending_ = false;
    if (!c->fixture_ && c->IsActiveAndEnabled()) Attach(*c);
  }
  colliders.clear();
  flushingColliders_ = std::move(colliders);
}

void PhysicsSystem::CreateBody(Rigidbody& rb) {
  GameObject& o = rb.gameObject();
  b2World& world = WorldFor(o.GetScene());
  const Vec3 p = o.Position();
  b2BodyDef bd;
  bd.type = ToBox2D(rb.def_.type);
  bd.position.Set(p.x, p.y);
  bd.angle = AngleOf(o);
  bd.linearVelocity = ToB2(rb.velocity_);
  bd.angularVelocity = rb.angularVelocity_ * kDegToRad;
  bd.linearDamping = rb.def_.linearDamping;
  bd.angularDamping = rb.def_.angularDamping;
  bd.fixedRotation = rb.def_.fixedRotation;
  bd.gravityScale = rb.def_.gravityScale;
  bd.allowSleep = false;
  bd.awake = true;
  rb.body_ = world.CreateBody(&bd);
  rb.pending_ = false;
  rb.syncedVersion_ = o.TransformVersion();
  rb.agreedPosition_ = {bd.position.x, bd.position.y};
  rb.agreedAngle_ = bd.angle;
  Register(bodies_, rb);
  ApplyMass(rb);
}

void PhysicsSystem::DestroyBody(Rigidbody& rb, Exits& exits) {
  if (!rb.body_) return;
  while (!rb.attached_.empty()) {
    Collider* c = rb.attached_.back();
    Detach(*c, exits);
    // Only this body went (the component was switched off): the shape gets a body of its own.
    if (c->IsActiveAndEnabled() && !c->pending_) {
      c->pending_ = true;
      pendingColliders_.emplace_back(c);
    }
  }
  Unregister(bodies_, rb);
  b2Body* body = rb.body_;
  rb.body_ = nullptr;
  rb.velocity_ = {};
  rb.angularVelocity_ = 0;
  body->GetWorld()->DestroyBody(body);
}

Rigidbody* PhysicsSystem::NearestRigidbody(const Collider& c) {
  for (const GameObject* o = &c.gameObject(); o; o = o->Parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

Rigidbody* PhysicsSystem::FindRigidbody(const Collider& c) {
  Rigidbody* rb = NearestRigidbody(c);
  if (rb && !rb->body_) CreateBody(*rb);
  return rb;
}

GameObject* PhysicsSystem::BodyObjectOf(const Collider& c) {
  if (!c.attachedTo_) return nullptr;
  GameObject* o = &c.attachedTo_->gameObject();
  return o == &c.gameObject() ? nullptr : o;
}

Collider::Geometry PhysicsSystem::GeometryOf(const Collider& c, const Rigidbody* rb) {
  const GameObject& o = c.gameObject();
  const float scale = std::fabs(o.LossyScale());
  Vec2 position;  // of the collider's object in the body's frame
  float rotation = 0;
  if (rb && &rb->gameObject() != &o) {
    const GameObject& bo = rb->gameObject();
    const float bodyAngle = AngleOf(bo);
    position = Rotate((o.Position() - bo.Position()).XY(), -bodyAngle);
    // Both angles are normalised to a turn, so their difference can jump by a full turn.
    rotation = std::remainder(AngleOf(o) - bodyAngle, 2 * std::numbers::pi_v<float>);
  }
  Collider::Geometry g;
  const ColliderDef& d = c.def_;
  g.center = position + Rotate(d.offset * scale, rotation);
  if (d.shape == ColliderShape::Circle) {
    g.half = {std::max(d.radius * scale, kMinHalfSize), 0};
  } else {
    g.half = {std::max(std::fabs(d.size.x) * scale * 0.5f, kMinHalfSize),
              std::max(std::fabs(d.size.y) * scale * 0.5f, kMinHalfSize)};
    g.angle = rotation;
  }
  return g;
}

void PhysicsSystem::Attach(Collider& c) {
  if (c.fixture_) return;
  GameObject& o = c.gameObject();
  Rigidbody* rb = FindRigidbody(c);
  // Room for a crowd's contacts, kept across uses: touches come and go every frame.
  c.touching_.reserve(rb ? kTouchRoom : kStillTouchRoom);
  b2Body* body = nullptr;
  if (rb) {
    body = rb->body_;
  } else {
    b2BodyDef bd;
    bd.type = b2_kinematicBody;
    const Vec3 p = o.Position();
    bd.position.Set(p.x, p.y);
    bd.angle = AngleOf(o);
    bd.allowSleep = false;
    body = WorldFor(o.GetScene()).CreateBody(&bd);
    c.ownBody_ = body;
  }
  c.syncedVersion_ = o.TransformVersion();
  c.geometry_ = GeometryOf(c, rb);
  const Collider::Geometry& g = c.geometry_;

  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fd;
  if (c.def_.shape == ColliderShape::Circle) {
    circle.m_p = ToB2(g.center);
    circle.m_radius = g.half.x;
    fd.shape = &circle;
  } else {
    box.SetAsBox(g.half.x, g.half.y, ToB2(g.center), g.angle);
    fd.shape = &box;
  }
  fd.isSensor = c.def_.isTrigger;
  fd.density = c.def_.isTrigger ? 0.0f : 1.0f;  // the body's mass is set explicitly anyway
  fd.friction = c.def_.friction;
  fd.restitution = c.def_.restitution;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // Box2D moves the centre of mass as shapes come and go, which changes a spinning body's velocity.
  const b2Vec2 velocity = body->GetLinearVelocity();
  c.fixture_ = body->CreateFixture(&fd);
  ++c.epoch_;
  c.pending_ = false;
  Register(colliders_, c);
  if (rb) {
    c.attachedTo_ = rb;
    rb->attached_.push_back(&c);
    ApplyMass(*rb);
    body->SetLinearVelocity(velocity);
  }
}

void PhysicsSystem::Detach(Collider& c, Exits& exits) {
  if (!c.fixture_) return;
  const Ref<GameObject> selfBody(BodyObjectOf(c));
  for (const Collider::Touch& t : c.touching_) {
    Ref<GameObject> otherBody;
    Collider::Touch mirror;
    if (Collider* other = t.other.Get()) {
      EraseTouch(other->touching_, c, &mirror);
      otherBody = BodyObjectOf(*other);
    }
    exits.push_back({Ref<Collider>(&c), t.other, selfBody, otherBody, t.trigger, t.entered, mirror.entered});
  }
  c.touching_.clear();
  Unregister(colliders_, c);
  b2Body* body = c.fixture_->GetBody();
  const b2Vec2 velocity = body->GetLinearVelocity();
  body->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  ++c.epoch_;  // buffered calls about the old shape are stale now
  if (c.ownBody_) {
    c.ownBody_ = nullptr;
    body->GetWorld()->DestroyBody(body);
  }
  if (Rigidbody* rb = c.attachedTo_) {
    c.attachedTo_ = nullptr;
    std::erase(rb->attached_, &c);
    ApplyMass(*rb);
    body->SetLinearVelocity(velocity);
  }
}

// ---------------------------------------------------------------- stepping

void PhysicsSystem::Tick(Engine& engine) {
  const float dt = engine.time().deltaTime();
  if (dt <= 0) return;  // paused: nothing moves, nothing touches anew
  Simulate(dt);
}

void PhysicsSystem::Simulate(float seconds) {
  Flush();
  SyncTransforms(true);
  Flush();  // exits of rebuilt shapes may have switched colliders on
  if (seconds > 0 && !worlds_.empty()) {
    const float maxStep = def_.maxSubstep > 0 ? def_.maxSubstep : seconds;
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / maxStep - 1e-3f)));
    const float h = seconds / static_cast<float>(steps);
    stepping_ = true;
    for (int i = 0; i < steps; ++i)
      for (auto& w : worlds_) w->world->Step(h, def_.velocityIterations, def_.positionIterations);
    stepping_ = false;
    WriteBack();
  }
  DeliverEvents();
}

void PhysicsSystem::SyncTransforms(bool reshape) {
  for (Rigidbody* rb : bodies_) {
    const GameObject& o = rb->gameObject();
    const uint32_t v = o.TransformVersion();
    if (v == rb->syncedVersion_) continue;
    const Vec3 p = o.Position();
    rb->body_->SetTransform({p.x, p.y}, AngleOf(o));
    rb->syncedVersion_ = v;
    rb->agreedPosition_ = p.XY();
    rb->agreedAngle_ = rb->body_->GetAngle();
  }
  // Only shapes whose transform code changed since they last agreed are looked at again: the
  // physics' own write-back keeps a body's shapes in agreement.
  std::vector<Ref<Collider>> rebuild;  // rare: no memory unless a shape changed
  for (Collider* c : colliders_) {
    const GameObject& o = c->gameObject();
    const uint32_t v = o.TransformVersion();
    if (v == c->syncedVersion_) continue;
    if (reshape) c->syncedVersion_ = v;  // a query's sync leaves the shape checks to the next step
    bool moveToBody = false;
    if (c->ownBody_) {
      const Vec3 p = o.Position();
      c->ownBody_->SetTransform({p.x, p.y}, AngleOf(o));
      c->syncedVersion_ = v;
      moveToBody = reshape && NearestRigidbody(*c) != nullptr;  // parented under a body
    } else if (c->attachedTo_ && &c->attachedTo_->gameObject() != &o) {
      // A child shape whose object was moved out from under its body.
      const GameObject* bo = &c->attachedTo_->gameObject();
      const GameObject* up = o.Parent();
      while (up && up != bo) up = up->Parent();
      moveToBody = up == nullptr;
    }
    if (moveToBody || (reshape && !GeometryOf(*c, c->attachedTo_).Near(c->geometry_))) rebuild.emplace_back(c);
  }
  for (auto& ref : rebuild)
    if (Collider* c = ref.Get(); c && c->fixture_) RebuildCollider(*c);
}

void PhysicsSystem::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    if (rb->def_.type == BodyType::Static) continue;
    const b2Vec2 p = rb->body_->GetPosition();
    const float angle = rb->body_->GetAngle();
    const bool turned = !rb->def_.fixedRotation && angle != rb->agreedAngle_;
    if (p.x == rb->agreedPosition_.x && p.y == rb->agreedPosition_.y && !turned) continue;  // did not move
    GameObject& o = rb->gameObject();
    const Vec3 now = o.Position();
    if (now.x != p.x || now.y != p.y) o.SetPosition({p.x, p.y, now.z});
    if (turned) {
      float degrees = std::fmod(angle * kRadToDeg, 360.0f);
      if (degrees < 0) degrees += 360.0f;
      if (std::fabs(degrees - o.RotationZ()) > 1e-4f) o.SetRotationZ(degrees);
    }
    rb->agreedPosition_ = {p.x, p.y};
    rb->agreedAngle_ = angle;
    rb->syncedVersion_ = o.TransformVersion();  // our own write is not a teleport
    for (Collider* c : rb->attached_) c->syncedVersion_ = c->gameObject().TransformVersion();
  }
}

// ---------------------------------------------------------------- contact calls

template <class Valid>
void PhysicsSystem::CallSide(Collider& self, GameObject* bodyObject, Collider& other, bool enter, bool trigger,
                             Valid valid) {
  GameObject* objects[2] = {&self.gameObject(), bodyObject};
  const Ref<GameObject> bodyRef(bodyObject);
  // Snapshot on a shared stack (calls nest): a call may add or destroy components.
  const size_t base = callTargets_.size();
  struct Unwind {
    std::vector<Ref<Component>>& stack;
    size_t size;
    ~Unwind() { stack.resize(size); }
  } unwind{callTargets_, base};
  for (int k = 0; k < 2; ++k) {
    if (k == 1 && !bodyRef) return;
    GameObject* o = objects[k];
    callTargets_.resize(base);
    const uint8_t call = trigger ? (enter ? Component::kNoTriggerEnter : Component::kNoTriggerExit)
                                 : (enter ? Component::kNoContactEnter : Component::kNoContactExit);
    for (auto& c : o->Components())
      if (c->IsAlive() && !(c->NoContactCalls() & call)) callTargets_.emplace_back(c.get());
    const size_t end = callTargets_.size();
    for (size_t i = base; i < end; ++i) {
      if (!valid()) return;
      Component* c = callTargets_[i].Get();
      if (!c) continue;
      if (trigger) {
        if (enter)
          c->OnTriggerEnter(other);
        else
          c->OnTriggerExit(other);
      } else {
        if (enter)
          c->OnContactEnter(other);
        else
          c->OnContactExit(other);
      }
    }
  }
}

void PhysicsSystem::DeliverExit(const ExitCall& x) {
  ++exitsDelivered_;
  const Ref<Collider> self = x.self, other = x.other;
  auto bothAlive = [&] { return self && other; };
  if (x.selfEntered && bothAlive()) CallSide(*self, x.selfBody.Get(), *other, false, x.trigger, bothAlive);
  if (x.otherEntered && bothAlive()) CallSide(*other, x.otherBody.Get(), *self, false, x.trigger, bothAlive);
}

void PhysicsSystem::DeliverExits(Exits& exits) {
  for (const ExitCall& x : exits) DeliverExit(x);
  exits.clear();
}

void PhysicsSystem::DeliverEvents() {
  // Calls may buffer new events: each round takes its batch out first. The two buffers trade
  // places, so a frame's delivery allocates nothing once they have grown.
  while (!events_.empty()) {
    std::vector<ContactEvent> events = std::move(delivering_);
    events.clear();
    events.swap(events_);
    for (const ContactEvent& e : events) {
      Collider* a = e.a.Get();
      Collider* b = e.b.Get();
      // Either side may have been switched off, moved to a new use or destroyed by an earlier call.
      if (!a || !b || a->epoch_ != e.epochA || b->epoch_ != e.epochB || !a->fixture_ || !b->fixture_) continue;
      if (e.begin) {
        if (std::any_of(a->touching_.begin(), a->touching_.end(), [&](auto& t) { return t.other == b; })) continue;
        const uint64_t serial = ++pairSerial_;
        a->touching_.push_back({Ref<Collider>(b), serial, e.trigger});
        b->touching_.push_back({Ref<Collider>(a), serial, e.trigger});
        ++entersDelivered_;
        const Ref<Collider> refA(a), refB(b);
        // An enter stops being delivered once the pair has ended (its exit went out already).
        auto stillTouching = [&] {
          Collider* x = refA.Get();
          if (!x || !refB) return false;
          return std::any_of(x->touching_.begin(), x->touching_.end(), [&](auto& t) { return t.serial == serial; });
        };
        a->touching_.back().entered = true;
        CallSide(*a, BodyObjectOf(*a), *b, true, e.trigger, stillTouching);
        if (!stillTouching()) continue;
        for (auto& t : refB->touching_)
          if (t.serial == serial) t.entered = true;
        CallSide(*refB, BodyObjectOf(*refB), *refA, true, e.trigger, stillTouching);
      } else {
        Collider::Touch ta, tb;
        if (!EraseTouch(a->touching_, *b, &ta)) continue;
        EraseTouch(b->touching_, *a, &tb);
        DeliverExit({Ref<Collider>(a), Ref<Collider>(b), Ref<GameObject>(BodyObjectOf(*a)),
                     Ref<GameObject>(BodyObjectOf(*b)), ta.trigger, ta.entered, tb.entered});
      }
    }
    events.clear();
    delivering_ = std::move(events);
  }
}

// ---------------------------------------------------------------- scenes

void PhysicsSystem::OnSceneUnloading(Scene& scene) {
  auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](auto& w) { return w->scene == &scene; });
  if (it == worlds_.end()) return;
  const b2World* world = (*it)->world.get();
  // Everything in this world is forgotten without calls: the whole scene is going.
  // Objects moved out of the scene meanwhile come back in their new scene's world.
  for (size_t i = 0; i < colliders_.size();) {
    Collider* c = colliders_[i];
    if (c->fixture_->GetBody()->GetWorld() != world) {
      ++i;
      continue;
    }
    for (const Collider::Touch& t : c->touching_)
      if (Collider* other = t.other.Get()) EraseTouch(other->touching_, *c);
    c->touching_.clear();
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->attachedTo_ = nullptr;
    ++c->epoch_;
    Unregister(colliders_, *c);
    if (&c->GetScene() != &scene && c->IsActiveAndEnabled()) ColliderEnabled(*c);
  }
  for (size_t i = 0; i < bodies_.size();) {
    Rigidbody* rb = bodies_[i];
    if (rb->body_->GetWorld() != world) {
      ++i;
      continue;
    }
    rb->attached_.clear();
    rb->body_ = nullptr;
    Unregister(bodies_, *rb);
    if (&rb->GetScene() != &scene && rb->IsActiveAndEnabled()) {
      rb->pending_ = true;
      pendingBodies_.emplace_back(rb);
    }
  }
  worlds_.erase(it);
}

// ---------------------------------------------------------------- queries

std::vector<Collider*> PhysicsSystem::OverlapCircle(Vec2 center, float radius, LayerMask layers, bool includeTriggers) {
  Flush();
  SyncTransforms(false);
  struct Query final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    LayerMask layers = 0;
    bool includeTriggers = true;
    std::vector<Collider*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider* c = ColliderOf(f);
      if (!c || !(Layers::Bit(c->Layer()) & layers) || (f->IsSensor() && !includeTriggers)) return true;
      if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) hits.push_back(c);
      return true;
    }
  } query;
  query.circle.m_p = ToB2(center);
  query.circle.m_radius = std::max(radius, 0.0f);
  query.identity.SetIdentity();
  query.layers = layers;
  query.includeTriggers = includeTriggers;
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  for (auto& w : worlds_) w->world->QueryAABB(&query, box);
  return query.hits;
}

}  // namespace engine

// ---------------------------------------------------------------- Box2D's step timers
//
// libbox2d times every step, island and time-of-impact pass with b2Timer, two clock reads each,
// only to fill b2World::GetProfile() and the b2_toi* statistics; nothing here reads them, and on a
// small field the clock reads cost more than the step. The library calls these exported members
// through its procedure linkage table, so these definitions in the executable take their place
// under the ordinary ELF interposition rules (as a malloc replacement does): no other library code
// changes, and b2Profile reads zero. They keep to the class as declared, touch none of its
// members, and need no counterpart should a Box2D build bind them internally (it would simply keep
// timing). PhysicsSystem.cpp is always linked with the world, so these always come with it.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
