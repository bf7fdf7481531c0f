#pragma once
#include <memory>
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
  Box(T&& value) : type_(typeid(Normalized<D>)), value_(std::make_shared<Normalized<D>>(std::forward<T>(value))) {}

  Box(const char* text) : Box(std::string(text)) {}

  template <class T>
    requires std::is_base_of_v<Boxable, T>
  Box(std::shared_ptr<T> object) : type_(typeid(T)), object_(std::move(object)) {}

  bool IsNull() const { return !value_ && !object_; }
  bool IsReference() const { return static_cast<bool>(object_); }

  // The payload as T, or nullptr when the payload is of another type (or null).
  template <class T>
  const T* As() const {
    if constexpr (std::is_base_of_v<Boxable, T>) {
      return object_ ? dynamic_cast<const T*>(object_.get()) : nullptr;
    } else {
      return value_ && type_ == std::type_index(typeid(T)) ? static_cast<const T*>(value_.get()) : nullptr;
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

  std::type_index type_ = typeid(std::nullptr_t);
  std::shared_ptr<const void> value_;
  std::shared_ptr<Boxable> object_;
};

}  // namespace engine
