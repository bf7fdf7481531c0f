#pragma once
#include <cstdint>
#include <string>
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
  static Object* Resolve(ObjectId id);

 protected:
  void MarkDead();  // invalidates every handle at once

 private:
  ObjectId id_;
  bool alive_ = true;
};

// Weak handle to an engine object. Copy freely; reads as absent once the object is destroyed.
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

}  // namespace engine
