#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Snapshot.h"

namespace engine {

// A wired response list, as scene data sets it up: an ordered list of (target, method) entries,
// called in order with the same arguments. An entry may be a method without parameters (called
// without the arguments) or a method with a fixed argument set by the scene. Destroyed targets are
// skipped.
template <class... Args>
class ResponseList {
 public:
  // Method taking the list's arguments. A null target (a handle that read absent) adds nothing.
  template <class T>
  ResponseList& Add(T* target, void (T::*method)(Args...)) {
    if (!target) return *this;
    const ObjectId id = static_cast<Object*>(target)->Id();
    entries_.push_back({id, Shared([id, method](Args... args) {
                          if (auto* o = Object::Resolve(id)) (static_cast<T*>(o)->*method)(args...);
                        })});
    return *this;
  }
  // Method without parameters: the arguments are dropped.
  template <class T>
    requires(sizeof...(Args) > 0)
  ResponseList& Add(T* target, void (T::*method)()) {
    if (!target) return *this;
    const ObjectId id = static_cast<Object*>(target)->Id();
    entries_.push_back({id, Shared([id, method](Args...) {
                          if (auto* o = Object::Resolve(id)) (static_cast<T*>(o)->*method)();
                        })});
    return *this;
  }
  // Method with one fixed argument set in the scene.
  template <class T, class P, class V>
  ResponseList& AddFixed(T* target, void (T::*method)(P), V value) {
    if (!target) return *this;
    const ObjectId id = static_cast<Object*>(target)->Id();
    entries_.push_back({id, Shared([id, method, value](Args...) {
                          if (auto* o = Object::Resolve(id)) (static_cast<T*>(o)->*method)(value);
                        })});
    return *this;
  }
  // Any callable, bound to the lifetime of `owner`.
  ResponseList& AddFn(Object* owner, std::function<void(Args...)> fn) {
    entries_.push_back({owner ? owner->Id() : ObjectId{}, Shared(std::move(fn)), owner == nullptr});
    return *this;
  }

  // Walks a snapshot taken at call start; entries share their callables, so a call allocates nothing.
  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const Snapshot<Entry> snapshot(entries_);
    for (size_t i = 0; i < snapshot.size(); ++i) {
      const Entry e = snapshot[i];
      if (e.free || Object::Resolve(e.target)) (*e.call)(args...);
    }
  }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    ObjectId target;
    std::shared_ptr<const std::function<void(Args...)>> call;
    bool free = false;
  };
  template <class F>
  static std::shared_ptr<const std::function<void(Args...)>> Shared(F&& f) {
    return std::make_shared<const std::function<void(Args...)>>(std::forward<F>(f));
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
