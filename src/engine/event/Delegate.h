#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Snapshot.h"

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
    Append(MethodEntry(static_cast<Object*>(target)->Id(), 0, method));
  }
  // An entry for the target in the use the handle was taken in: skipped once that use is over, so a
  // pooled target's next life does not inherit it.
  template <class T>
  void Add(const UseRef<T>& target, void (T::*method)(Args...)) {
    T* object = target.Get();
    if (!object) return;
    Append(MethodEntry(target.Id(), target.TakenUse(), method));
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
    e.fn = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
    e.free = owner == nullptr;
    Append(std::move(e));
  }
  void RemoveAll(const Object* target) {
    if (!target) return;
    const ObjectId id = target->Id();
    std::erase_if(entries_, [&](const Entry& e) { return e.target == id; });
  }
  void Clear() { entries_.clear(); }
  // Room kept for `count` entries (Clear keeps it too), for a list that entries come and go on
  // every frame, so that it does not grow while the game runs.
  void Reserve(size_t count) { entries_.reserve(count); }
  bool HasSubscribers() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Live(); });
  }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const Snapshot<Entry> snapshot(entries_);  // entries copy without allocating
    for (size_t i = 0; i < snapshot.size(); ++i) snapshot[i].Call(args...);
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
    void (*thunk)(Object*, const Key&, Args...) = nullptr;   // a method of the target
    std::shared_ptr<const std::function<void(Args...)>> fn;  // or a bound callback
    // The target, if it still exists in the use the entry was added in.
    Object* Target() const {
      Object* o = Object::Resolve(target);
      return o && (use == 0 || o->Use() == use) ? o : nullptr;
    }
    bool Live() const { return free || Target() != nullptr; }
    void Call(Args... args) const {
      if (thunk) {
        if (Object* o = Target()) thunk(o, key, args...);
      } else if (fn && Live()) {
        (*fn)(args...);
      }
    }
  };
  // An entry calling `method` on the target; `use` 0 for any use of it.
  template <class T>
  static Entry MethodEntry(ObjectId target, uint32_t use, void (T::*method)(Args...)) {
    Entry e;
    e.target = target;
    e.use = use;
    e.key = KeyOf(method);
    e.thunk = [](Object* o, const Key& key, Args... args) {
      void (T::*m)(Args...);
      std::memcpy(&m, key.data(), sizeof(m));
      (static_cast<T*>(o)->*m)(args...);
    };
    return e;
  }
  // Entries whose target is gone (or whose use is over) are dropped when the list would grow, so a
  // list that targets come and go on stays the size of its live entries.
  void Append(Entry&& e) {
    if (entries_.size() == entries_.capacity()) std::erase_if(entries_, [](const Entry& x) { return !x.Live(); });
    entries_.push_back(std::move(e));
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
