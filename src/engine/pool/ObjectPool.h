#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

template <class T>
struct PoolDef {
  std::function<T*()> create;         // makes a new object when none is kept
  std::function<void(T&)> onGet;      // after an object is taken (e.g. switch it on)
  std::function<void(T&)> onRelease;  // when an object comes back (e.g. switch it off)
  std::function<void(T&)> onDestroy;  // past maxSize or by Clear(); default destroys the object
  bool collectionCheck = true;        // refuse (and log) a release of an object already kept
  int defaultCapacity = 10;
  int maxSize = 10000;  // objects kept; a release beyond it destroys the object
};

// A pool of game objects or components (then the component's object is what lives and dies).
//
// Get() reuses the last released object (a stack: last in, first out) or creates one. Every Get
// starts a new use of the object and every Release ends it: the object, its components and its
// children all move on to the next use together (Object::Use), so a UseRef taken during one use
// reads as absent once that use is over, however soon the object is handed out again. A timed
// sequence that returns an object holds it that way:
//
//   const UseRef<Minion> life(minion);  // this minion in this use
//   co_await WaitSeconds(10);
//   pool.Release(life);                 // nothing if it came back (and maybe went out) meanwhile
//
// Plain Refs (the pool's own list, a prefab's references to its own parts) ignore uses.
// Objects are kept as weak handles; one destroyed from outside is skipped by Get.
template <class T>
class ObjectPool {
  static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>, "pool game objects or components");

 public:
  explicit ObjectPool(PoolDef<T> def = {}) : def_(std::move(def)) {
    kept_.reserve(static_cast<size_t>(def_.defaultCapacity > 0 ? def_.defaultCapacity : 0));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ObjectPool(ObjectPool&&) = default;
  ObjectPool& operator=(ObjectPool&&) = default;

  // Null only when there is nothing to reuse and `create` is missing or fails.
  T* Get() {
    T* object = nullptr;
    while (!kept_.empty() && !object) {
      const Ref<T> ref = kept_.back();
      kept_.pop_back();
      object = ref.Get();
      if (!object) {
        uses_.erase(Key(ref.Id()));
        if (countAll_ > 0) --countAll_;
      }
    }
    if (!object) {
      if (!def_.create) return nullptr;
      object = def_.create();
      if (!object) return nullptr;
      ++countAll_;
      // Room to keep every object made so far: a release (often from a callback in the middle of a
      // frame) then never grows the list.
      if (kept_.capacity() < static_cast<size_t>(countAll_)) kept_.reserve(2 * static_cast<size_t>(countAll_));
    }
    Use& use = uses_[Key(object->Id())];
    use.inPool = false;
    ++use.generation;
    NextUseOfTree(ObjectOf(*object));
    const Ref<T> ref(object);
    if (def_.onGet) def_.onGet(*object);
    return ref.Get();
  }

  // False when refused: a second release of a kept object (collection check) or a dead object.
  bool Release(T& object) {
    if (!object.IsAlive()) return false;
    Use& use = uses_[Key(object.Id())];
    if (use.inPool && def_.collectionCheck) {
      Log::PrintWarning("Trying to release '" + NameOf(object) + "' to the pool, but it is already in the pool");
      return false;
    }
    use.inPool = true;  // before the callback, so a release from inside it is refused
    const Ref<T> ref(&object);
    // The use ends after the callback, which still finds the object in lists kept by use.
    if (def_.onRelease) def_.onRelease(object);
    if (!ref) return true;  // the callback destroyed it
    NextUseOfTree(ObjectOf(object));
    if (static_cast<int>(kept_.size()) < def_.maxSize) {
      kept_.push_back(ref);
    } else {
      uses_.erase(Key(object.Id()));
      if (countAll_ > 0) --countAll_;
      DestroyObject(object);
    }
    return true;
  }

  // Returns the object if `life` is still its current use; false when that use is over (returned,
  // and maybe handed out again since) or the object is gone.
  bool Release(const UseRef<T>& life) {
    T* object = life.Get();
    return object && !IsInPool(*object) && Release(*object);
  }

  // Gets so far of this object: 0 before its first use.
  uint32_t Generation(const T& object) const {
    auto it = uses_.find(Key(object.Id()));
    return it != uses_.end() ? it->second.generation : 0;
  }
  // The object still exists, is out of the pool and has not been released and taken again since
  // `generation` was read.
  bool IsCurrentUse(const Ref<T>& object, uint32_t generation) const {
    const T* o = object.Get();
    if (!o) return false;
    auto it = uses_.find(Key(o->Id()));
    return it != uses_.end() && !it->second.inPool && it->second.generation == generation;
  }
  bool IsInPool(const T& object) const {
    auto it = uses_.find(Key(object.Id()));
    return it != uses_.end() && it->second.inPool;
  }

  int CountAll() const { return countAll_; }  // created by this pool and not destroyed by it
  int CountInactive() const { return static_cast<int>(kept_.size()); }
  int CountActive() const { return countAll_ > CountInactive() ? countAll_ - CountInactive() : 0; }
  const PoolDef<T>& Def() const { return def_; }

  // Destroys every kept object.
  void Clear() {
    std::vector<Ref<T>> kept;
    kept.swap(kept_);
    for (auto& ref : kept) {
      uses_.erase(Key(ref.Id()));
      if (countAll_ > 0) --countAll_;
      if (T* o = ref.Get()) DestroyObject(*o);
    }
  }

 private:
  struct Use {
    uint32_t generation = 0;
    bool inPool = false;
  };
  static uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
  static GameObject& ObjectOf(T& o) {
    if constexpr (std::is_base_of_v<GameObject, T>)
      return o;
    else
      return o.gameObject();
  }
  static std::string NameOf(T& o) { return ObjectOf(o).Name(); }
  static void NextUseOfTree(GameObject& o) {
    static_cast<Object&>(o).NextUse();
    for (const auto& c : o.Components()) static_cast<Object&>(*c).NextUse();
    for (GameObject* child : o.Children()) NextUseOfTree(*child);
  }
  void DestroyObject(T& o) {
    if (def_.onDestroy)
      def_.onDestroy(o);
    else
      ObjectOf(o).GetEngine().Destroy(ObjectOf(o));
  }

  PoolDef<T> def_;
  std::vector<Ref<T>> kept_;
  std::unordered_map<uint64_t, Use> uses_;
  int countAll_ = 0;
};

}  // namespace engine
