#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/event/Snapshot.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float Normalise(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d = 0;
  return d;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

Engine& GameObject::GetEngine() const { return scene_->GetEngine(); }

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  SyncActive();
}

void GameObject::SyncActive() {
  // State-based, not a before/after delta: a callback met on the way may move objects in or out of
  // this subtree, or switch it again, and each object is brought to where it now is.
  Engine& engine = GetEngine();
  const Ref<GameObject> self(this);
  // Index loops: callbacks may add components or children while we walk. The components of an
  // object still being built wait for the build's end; settled objects below it (moved in from
  // outside the build) follow at once.
  for (size_t i = 0; i < components_.size() && !pendingActivation_; ++i) {
    if (!self) return;
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (ActiveInHierarchy())
      engine.ActivateComponent(c);
    else
      engine.DeactivateComponent(c);  // also ends sequences started in OnCreate before OnEnable
  }
  // Children that left meanwhile are brought in line too: their move saw a state still changing.
  // A copy on the shared snapshot stack: pooled objects switch on and off every frame.
  const Snapshot<GameObject*> children(children_);
  for (size_t i = 0; i < children.size(); ++i) {
    if (!self) return;
    GameObject* child = children[i];
    if (!child->destroyed_ && child->activeSelf_) child->SyncActive();
  }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || destroyed_) return;
  if (parent && parent->destroyed_) return;  // a dying tree takes no new members
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // into its own subtree: would make a cycle
  const Vec3 world = Position();
  const float worldRot = RotationZ();
  const float worldScale = LossyScale();
  // A tree lives in one scene: the subtree moves into the new parent's scene.
  if (parent && parent->scene_ != scene_) Scene::MoveTree(*this, *parent->scene_);
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    const float parentScale = parent_ ? parent_->LossyScale() : 1.0f;
    transform_.localScale = parentScale != 0 ? worldScale / parentScale : worldScale;
    transform_.localRotationZ = worldRot - (parent_ ? parent_->RotationZ() : 0.0f);
    SetPosition(world);
  }
  ++transformVersion_;
  SyncActive();
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_ || destroyed_) return;  // a dead child is no longer listed: keep it out
  auto& s = parent_->children_;
  std::erase(s, this);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* c : children_)
    if (!c->destroyed_ && c->name_ == name) return c;
  return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    at = at->FindChild(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

Vec3 GameObject::Position() const {
  if (!parent_) return transform_.localPosition;
  return parent_->Position() + Rotate(transform_.localPosition * parent_->LossyScale(), parent_->RotationZ());
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    transform_.localPosition = world;
  } else {
    const float s = parent_->LossyScale();
    Vec3 local = Rotate(world - parent_->Position(), -parent_->RotationZ());
    transform_.localPosition = s != 0 ? local * (1.0f / s) : local;
  }
  ++transformVersion_;
}

void GameObject::SetLocalPosition(Vec3 p) {
  transform_.localPosition = p;
  ++transformVersion_;
}

float GameObject::RotationZ() const {
  float r = transform_.localRotationZ;
  for (const GameObject* o = parent_; o; o = o->parent_) r += o->transform_.localRotationZ;
  return Normalise(r);
}

void GameObject::SetRotationZ(float degrees) {
  transform_.localRotationZ = degrees - (parent_ ? parent_->RotationZ() : 0.0f);
  ++transformVersion_;
}

void GameObject::SetLocalScale(float s) {
  transform_.localScale = s;
  ++transformVersion_;
}

float GameObject::LossyScale() const {
  float s = transform_.localScale;
  for (const GameObject* o = parent_; o; o = o->parent_) s *= o->transform_.localScale;
  return s;
}

Vec2 GameObject::Up() const {
  const float r = RotationZ() * kDegToRad;
  return {-std::sin(r), std::cos(r)};
}

uint32_t GameObject::TransformVersion() const {
  uint32_t v = transformVersion_;
  for (const GameObject* o = parent_; o; o = o->parent_) v += o->transformVersion_;
  return v;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.gameObject_ = this;
  ref.kinds_ = ref.FastLookupKinds();
  componentKinds_ |= ref.kinds_;
  components_.push_back(std::move(c));
  GetEngine().RegisterComponent(ref);
  if (destroyed_)
    GetEngine().DestroyComponentNow(ref);  // added to a dead object: dies with it, uncalled
  else if (!pendingActivation_ && ActiveInHierarchy())
    GetEngine().ActivateComponent(ref);
  return ref;
}

// ---- Component ----

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  if (gameObject_->pendingActivation_ || !gameObject_->ActiveInHierarchy()) return;
  if (enabled)
    GetEngine().ActivateComponent(*this);
  else
    GetEngine().DeactivateComponent(*this);
}

void Component::StartSequence(Sequence sequence) { GetEngine().StartSequence(*this, std::move(sequence)); }
void Component::StopAllSequences() { GetEngine().StopSequences(*this); }
void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
  GetEngine().Invoke(*this, name, delaySeconds, std::move(call));
}
bool Component::IsInvoking(std::string_view name) const { return GetEngine().IsInvoking(*this, name); }
void Component::CancelInvoke(std::string_view name) { GetEngine().CancelInvoke(*this, name); }

uint32_t detail::NextFastLookupBit() {
  static uint32_t next = 0;
  if (next >= 32) return 0;
  return uint32_t{1} << next++;
}

}  // namespace engine
