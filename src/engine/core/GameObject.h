#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {

class Component;
class Scene;
class Engine;
struct Sequence;

// Component classes looked up on every frame or draw (UI nodes, camera extensions, colliders) opt in
// to lookups without a dynamic_cast: such a class declares `using FastLookupKind = ThatClass;` and
// overrides FastLookupKinds() to add FastLookupBit<ThatClass>() to its base's; classes derived from
// it inherit both. A lookup of that class then tests a bit (and an object without one is passed
// over at once); every other lookup is a dynamic_cast.
namespace detail {
uint32_t NextFastLookupBit();  // 0 once the 32 bits are taken: that class is looked up the ordinary way
}
template <class T>
uint32_t FastLookupBit() {
  static const uint32_t bit = detail::NextFastLookupBit();
  return bit;
}
template <class T>
concept FastLookup = requires { typename T::FastLookupKind; } && std::is_same_v<typename T::FastLookupKind, T>;

// Position, z rotation (degrees) and uniform scale of an object, relative to its parent.
struct Transform {
  Vec3 localPosition;
  float localRotationZ = 0;  // degrees
  float localScale = 1;
};

class GameObject final : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& GetScene() const { return *scene_; }
  Engine& GetEngine() const;

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  // Active and every parent active: the test game code means by "switched on".
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // --- hierarchy ---
  GameObject* Parent() const { return parent_; }
  // Keeps the world position (as a parent change does in a scene editor). Refused (no change) for
  // a parent inside this object's own subtree and for destroyed objects. The subtree moves into
  // the parent's scene: under a kept object it is kept, under a scene object it goes with the scene.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  const std::vector<GameObject*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  GameObject* FindChild(std::string_view name) const;  // direct children only
  // Finds by a '/'-separated path of names below this object.
  GameObject* FindPath(std::string_view path) const;

  // --- transform ---
  Transform& LocalTransform() { return transform_; }
  const Transform& LocalTransform() const { return transform_; }
  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 LocalPosition() const { return transform_.localPosition; }
  void SetLocalPosition(Vec3 p);
  float RotationZ() const;  // world, degrees, normalised to [0, 360)
  void SetRotationZ(float degrees);
  float LocalScale() const { return transform_.localScale; }
  void SetLocalScale(float s);
  float LossyScale() const;  // product of scales up the hierarchy
  Vec2 Up() const;           // world "up" direction after rotation
  // Bumped whenever this object or a parent is moved, rotated or scaled by code (physics resyncs).
  uint32_t TransformVersion() const;

  // --- components ---
  // On a destroyed object the new component is destroyed at once (no callbacks; freed with it).
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;  // self, then parents
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;  // self first, depth-first
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  GameObject(Scene& scene, std::string name);
  Component& AttachComponent(std::unique_ptr<Component> c);
  // Brings the enable state of this subtree's components in line with where it now is.
  void SyncActive();

  std::string name_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  uint32_t transformVersion_ = 0;
  bool activeSelf_ = true;
  bool pendingActivation_ = false;  // created inside a build that has not ended yet
  bool destroyed_ = false;
  bool hasDeadComponents_ = false;
  uint32_t componentKinds_ = 0;  // FastLookup bits of every component attached (destroyed ones too)
};

// Base of every behaviour. Callbacks run in the order the frame loop documents (engine/core/Engine.h).
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Scene& GetScene() const { return gameObject_->GetScene(); }
  Engine& GetEngine() const { return gameObject_->GetEngine(); }
  bool IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // This component as a T, or null (see FastLookup).
  template <class T>
  T* As();
  // The FastLookup bits of this component's classes; see FastLookup.
  virtual uint32_t FastLookupKinds() const { return 0; }

  // Shortcuts to the owning object.
  template <class T>
  T* GetComponent() const { return gameObject_->GetComponent<T>(); }
  Vec3 Position() const { return gameObject_->Position(); }

  // Timed sequences belong to this component: they stop when its object is deactivated or destroyed.
  // Starting one on a component that is not active and enabled is refused (the sequence is dropped
  // unrun); from its own OnCreate an active, enabled component may start one.
  void StartSequence(Sequence sequence);
  // From inside one of them, that one still runs to its next wait and ends there.
  void StopAllSequences();
  // Delayed call by name (at most 47 characters, kept inside the call, so scheduling one allocates
  // nothing), in scaled seconds. Survives deactivation, dies with the component.
  void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
  bool IsInvoking(std::string_view name) const;
  void CancelInvoke(std::string_view name);

 protected:
  Component() = default;

  // Lifecycle, see the frame order in engine/core/Engine.h.
  virtual void OnCreate() {}       // once, when the object is first active (after the whole scene is built)
  virtual void OnEnable() {}       // each time it becomes active and enabled
  virtual void OnFirstFrame() {}   // once, before its first per-frame call
  // Every frame while active and enabled. A component that does not override one is not visited
  // for it: the empty default tells the engine so the first time it runs.
  virtual void OnFrame() { noFrame_ = true; }
  virtual void OnLateFrame() { noLateFrame_ = true; }  // every frame, after all OnFrame calls
  virtual void OnDisable() {}      // each time it stops being active and enabled
  virtual void OnDestroyed() {}    // once, when destroyed (also when its scene unloads)
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 public:
  // Physics callbacks (engine/physics). Defined here so any component can answer them.
  // As with OnFrame, an empty default tells the physics the first time it runs that the component
  // need not be called for it again.
  virtual void OnContactEnter(class Collider& /*other*/) { noContactCalls_ |= kNoContactEnter; }
  virtual void OnContactExit(class Collider& /*other*/) { noContactCalls_ |= kNoContactExit; }
  virtual void OnTriggerEnter(class Collider& /*other*/) { noContactCalls_ |= kNoTriggerEnter; }
  virtual void OnTriggerExit(class Collider& /*other*/) { noContactCalls_ |= kNoTriggerExit; }
  static constexpr uint8_t kNoContactEnter = 1, kNoContactExit = 2, kNoTriggerEnter = 4, kNoTriggerExit = 8;
  // The physics callbacks (bits above) this component is known not to answer.
  uint8_t NoContactCalls() const { return noContactCalls_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
  bool dying_ = false;  // Destroy under way: its OnDisable cannot enable it again
  uint64_t creationOrder_ = 0;
  size_t listIndex_ = 0;          // slot in the engine's list of every component
  bool noFrame_ = false;          // has no OnFrame of its own
  bool noLateFrame_ = false;      // has no OnLateFrame of its own
  std::array<size_t, 2> frameListIndex_{kUnlisted, kUnlisted};  // in the per-frame and late-frame lists
  static constexpr size_t kUnlisted = static_cast<size_t>(-1);
  static constexpr size_t kJoining = static_cast<size_t>(-2);  // waits to be merged into the list
  uint32_t activationEpoch_ = 0;  // bumped at each deactivation: stops older sequences
  uint32_t kinds_ = 0;            // FastLookupKinds(), taken when attached
  uint8_t noContactCalls_ = 0;    // physics callbacks left at their empty default
};

// ---- template definitions ----
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  AttachComponent(std::move(c));
  return ref;
}

template <class T>
T* Component::As() {
  if constexpr (FastLookup<T>) {
    if (const uint32_t bit = FastLookupBit<T>()) return (kinds_ & bit) ? static_cast<T*>(this) : nullptr;
  }
  return dynamic_cast<T*>(this);
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (FastLookup<T>) {
    if (const uint32_t bit = FastLookupBit<T>(); bit && !(componentKinds_ & bit)) return nullptr;
  }
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = c->template As<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    if (o->destroyed_ || (!includeInactive && !o->ActiveInHierarchy())) return;
    for (auto& c : o->components_)
      if (!c->destroyed_)
        if (auto* t = c->template As<T>()) out.push_back(t);
    for (auto* child : o->children_) walk(child);
  };
  walk(this);
  return out;
}

}  // namespace engine
