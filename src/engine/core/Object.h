#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Every engine object (game objects and components) lives in one slot table and
// is referred to from outside its owner by a handle: slot index plus generation.
// A handle to a destroyed object reads as absent instead of dangling.
struct ObjectId {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object;

namespace object_slots {
// One entry of the slot table behind every handle: the object in the slot (nullptr once it is gone)
// and the slot's generation, which rises when its object goes. Both sit in one cache line's worth
// so a handle lookup is one read.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The table's start and size, kept beside the table (Object.cpp) so a lookup inlines into its
// caller. Constant-initialised: valid (empty) before any object exists.
struct View {
  const Slot* slots = nullptr;
  size_t size = 0;
};
inline constinit View view{};
}  // namespace object_slots

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // False from the moment Destroy is called, although memory lives to the end of the frame.
  bool IsAlive() const { return alive_; }

  // Looks a handle up: the object if it still exists, else nullptr.
  static Object* Resolve(ObjectId id) {
    // Slot 0 holds no object, so the null handle needs no test of its own.
    const object_slots::View v = object_slots::view;
    if (id.index >= v.size) return nullptr;
    const object_slots::Slot& s = v.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }

  // The use the object is in. A pool starts a new use each time it hands the object out and ends
  // it when it takes the object back (every object and component of the pooled subtree moves on
  // together); an object that is never pooled stays in its first use, 1. Never 0.
  uint32_t Use() const { return use_; }

 protected:
  void MarkDead();  // invalidates every handle at once

 private:
  template <class>
  friend class ObjectPool;
  void NextUse() {
    if (++use_ == 0) use_ = 1;  // 0 is what an empty UseRef holds
  }

  ObjectId id_;
  uint32_t use_ = 1;
  bool alive_ = true;
};

// Weak handle to an engine object whatever its use. Copy freely; reads as absent once the object is
// destroyed. A pooled object keeps these to its own parts (its components, its children), which stay
// the same from one use to the next; to follow another object, hold a UseRef.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

// Weak handle to an engine object in the use it was taken in: reads as absent once the object is
// destroyed or once that use is over (a pool took the object back, even if it handed it out again
// since). The handle to keep of anything that may be pooled: a target, a list entry, a remembered
// front-most minion. For an object that is never pooled it reads like a Ref.
template <class T>
class UseRef {
 public:
  UseRef() = default;
  UseRef(std::nullptr_t) {}
  UseRef(T* object) {
    if (!object) return;
    const Object* o = static_cast<const Object*>(object);
    id_ = o->Id();
    use_ = o->Use();
  }
  UseRef(T& object) : UseRef(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  UseRef(const UseRef<U>& other) : id_(other.Id()), use_(other.TakenUse()) {}
  // The object a plain handle names, in the use it is in now.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  UseRef(const Ref<U>& other) : UseRef(static_cast<T*>(other.Get())) {}

  T* Get() const {
    Object* o = Object::Resolve(id_);
    return o && o->Use() == use_ ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The same object in the same use.
  bool operator==(const UseRef& other) const { return id_ == other.id_ && use_ == other.use_; }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectId Id() const { return id_; }
  uint32_t TakenUse() const { return use_; }
  void Reset() {
    id_ = {};
    use_ = 0;
  }

 private:
  ObjectId id_;
  uint32_t use_ = 0;
};

}  // namespace engine
