#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast delegate of plain callbacks with weak targets.
//   Add(target, &T::Method)     appends (duplicates allowed)
//   Add(UseRef(target), ...)    the same, but the entry lapses when the target's use ends (pools)
//   Remove(target, &T::Method)  removes the last-added equal entry
//   Invoke(args...)             walks a snapshot taken at call start; destroyed targets are skipped
template <class... Args>
class Delegate {
 public:
  // A null target (a handle that read absent) adds or removes nothing.
  template <class T>
  void Add(T* target, void (T::*method)(Args...)) {
    if (!target) return;
    Entry e;
    e.target = static_cast<Object*>(target)->Id();
    e.key = KeyOf(method);
    e.call = [method, id = e.target](Args... args) {
      if (auto* o = Object::Resolve(id)) (static_cast<T*>(o)->*method)(args...);
    };
    entries_.push_back(std::move(e));
  }
  // An entry for the target in the use the handle was taken in: skipped once that use is over, so a
  // pooled target's next life does not inherit it.
  template <class T>
  void Add(const UseRef<T>& target, void (T::*method)(Args...)) {
    T* object = target.Get();
    if (!object) return;
    Entry e;
    e.target = target.Id();
    e.use = target.TakenUse();
    e.key = KeyOf(method);
    e.call = [method, handle = target](Args... args) {
      if (T* o = handle.Get()) (o->*method)(args...);
    };
    entries_.push_back(std::move(e));
  }
  // Either kind of entry, whatever use it was added in.
  template <class T>
  void Remove(T* target, void (T::*method)(Args...)) {
    if (!target) return;
    const ObjectId id = static_cast<Object*>(target)->Id();
    const auto key = KeyOf(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->target == id && it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  // A callback bound to an owner's lifetime; removed only by Clear or RemoveAll(owner).
  void AddFn(Object* owner, std::function<void(Args...)> fn) {
    Entry e;
    e.target = owner ? owner->Id() : ObjectId{};
    e.call = std::move(fn);
    e.free = owner == nullptr;
    entries_.push_back(std::move(e));
  }
  void RemoveAll(const Object* target) {
    if (!target) return;
    const ObjectId id = target->Id();
    std::erase_if(entries_, [&](const Entry& e) { return e.target == id; });
  }
  void Clear() { entries_.clear(); }
  bool HasSubscribers() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Live(); });
  }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (e.Live()) e.call(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  struct Entry {
    ObjectId target;
    uint32_t use = 0;  // 0: any use
    Key key{};
    bool free = false;
    std::function<void(Args...)> call;
    bool Live() const {
      if (free) return true;
      const Object* o = Object::Resolve(target);
      return o && (use == 0 || o->Use() == use);
    }
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
