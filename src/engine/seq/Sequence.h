#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A timed sequence: a C++20 coroutine owned by the component that started it.
//
//   Sequence Enemy::Knockback() {
//     isKnockedBack = true;
//     co_await WaitSeconds(0.1f);
//     isKnockedBack = false;
//   }
//   StartSequence(Knockback());   // runs at once up to the first wait
//
// It stops (is destroyed without resuming) when its owner is deactivated or destroyed.
enum class WaitKind : uint8_t { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct Sequence {
  struct promise_type {
    ObjectId owner;
    WaitKind wait = WaitKind::None;
    float remaining = 0;
    uint64_t waitFrame = 0;  // frame in which the wait began
    std::function<bool()> until;
    bool running = false;
    bool stopRequested = false;  // stopped while running: dropped at its next wait

    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from free lists by size, so a steady game starts sequences without the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle(h) {}
  Sequence(Sequence&& o) noexcept : handle(std::exchange(o.handle, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle) handle.destroy();
      handle = std::exchange(o.handle, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle) handle.destroy();
  }
  Handle Release() { return std::exchange(handle, {}); }

  Handle handle;
};

// ---- waits ----
namespace detail {
uint64_t CurrentFrame();
}

struct WaitSeconds {  // scaled game time
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::ScaledSeconds;
    h.promise().remaining = seconds;
    h.promise().waitFrame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // unscaled time: game speed and pause do not change it
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::RealSeconds;
    h.promise().remaining = seconds;
    h.promise().waitFrame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitFrame {  // resumes in the next frame's sequence phase
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().waitFrame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {  // resumes at the end of this frame (after drawing)
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = WaitKind::EndOfFrame;
    h.promise().waitFrame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {  // polled once per frame, in the sequence phase
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle h) {
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(condition);
    h.promise().waitFrame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
