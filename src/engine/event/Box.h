#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {

// Base of classes passed by reference in a Box: the receiver sees the sender's object itself, and a
// receiver asking for a base class also accepts a derived one.
class Boxable {
 public:
  virtual ~Boxable() = default;
};

// One boxed payload, the `object` of the event channel.
//  - Values (numbers, bool, string, value records, lists) are copied in and match only their exact
//    type: a float 5.0 never reads as int.
//  - References to Boxable classes (shared) match their class or any base of it.
class Box {
 public:
  Box() = default;  // null
  Box(std::nullptr_t) {}

  template <class T, class D = std::decay_t<T>>
    requires(!std::is_same_v<D, Box> && !std::is_pointer_v<D> && !std::is_base_of_v<Boxable, D> &&
             !std::is_same_v<D, std::nullptr_t>)
  Box(T&& value) : type_(typeid(Normalized<D>)) {
    using N = Normalized<D>;
    if constexpr (FitsInline<N>) {
      ::new (static_cast<void*>(inline_)) N(std::forward<T>(value));
      inlineValue_ = true;
    } else {
      value_ = std::make_shared<N>(std::forward<T>(value));
    }
  }

  Box(const char* text) : Box(std::string(text)) {}

  template <class T>
    requires std::is_base_of_v<Boxable, T>
  Box(std::shared_ptr<T> object) : type_(typeid(T)), object_(std::move(object)) {}

  bool IsNull() const { return !value_ && !object_ && !inlineValue_; }
  bool IsReference() const { return static_cast<bool>(object_); }

  // The payload as T, or nullptr when the payload is of another type (or null).
  template <class T>
  const T* As() const {
    if constexpr (std::is_base_of_v<Boxable, T>) {
      return object_ ? dynamic_cast<const T*>(object_.get()) : nullptr;
    } else {
      if (type_ != std::type_index(typeid(T))) return nullptr;
      if constexpr (FitsInline<T>) {
        if (inlineValue_) return std::launder(reinterpret_cast<const T*>(inline_));
      }
      return value_ ? static_cast<const T*>(value_.get()) : nullptr;
    }
  }
  // Reference payloads are shared with the sender and may be changed through this.
  template <class T>
    requires std::is_base_of_v<Boxable, T>
  std::shared_ptr<T> Shared() const {
    return std::dynamic_pointer_cast<T>(object_);
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }
  std::type_index Type() const { return type_; }

 private:
  template <class D>
  using Normalized = std::conditional_t<std::is_same_v<D, const char*>, std::string, D>;

  // Small plain values (numbers, bool, small records) live in the box itself, so firing one
  // allocates nothing; other values are shared.
  static constexpr size_t kInlineSize = 32;
  template <class N>
  static constexpr bool FitsInline = std::is_trivially_copyable_v<N> && sizeof(N) <= kInlineSize &&
                                     alignof(N) <= alignof(std::max_align_t) && alignof(N) <= 16;

  std::type_index type_ = typeid(std::nullptr_t);
  std::shared_ptr<const void> value_;
  std::shared_ptr<Boxable> object_;
  alignas(16) unsigned char inline_[kInlineSize]{};
  bool inlineValue_ = false;
};

}  // namespace engine
