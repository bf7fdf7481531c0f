#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A copy of a callback list taken when a call starts, so callbacks may add to or remove from the
// list while it runs. The copy goes on a stack shared by every list of that element type (calls
// nest), so once the stack has grown a call allocates nothing.
template <class T>
class Snapshot {
 public:
  explicit Snapshot(const std::vector<T>& list) : stack_(Stack()), base_(stack_.size()) {
    stack_.insert(stack_.end(), list.begin(), list.end());
    end_ = stack_.size();
  }
  ~Snapshot() { stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(base_), stack_.end()); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  size_t size() const { return end_ - base_; }
  // A copy: a nested call may grow the stack and move its elements.
  T operator[](size_t i) const { return stack_[base_ + i]; }

 private:
  static std::vector<T>& Stack() {
    // Room for a few nested calls over long lists from the start.
    static thread_local std::vector<T> stack = [] {
      std::vector<T> room;
      room.reserve(kRoom);
      return room;
    }();
    return stack;
  }
  static constexpr size_t kRoom = 64;
  std::vector<T>& stack_;
  size_t base_ = 0;
  size_t end_ = 0;
};

}  // namespace engine
