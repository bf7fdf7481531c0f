#include "engine/seq/Sequence.h"

#include <cstddef>
#include <cstdio>
#include <exception>

#include "engine/core/Engine.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Game code throws no errors of its own; an escaping exception is a programming fault.
  std::fprintf(stderr, "fatal: exception escaped a timed sequence\n");
  std::terminate();
}

namespace {
// Frames are rounded up to a class of 64 bytes; a freed frame waits in its class's list (the link
// lives in the frame's own memory). An empty list takes a block of as many frames as its class has
// made so far, so a crowd's sequences reach their peak in a few allocations and a steady frame makes
// none. Bigger frames, and sanitiser builds, use the heap directly.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
struct FreeFrame {
  FreeFrame* next;
};
FreeFrame** FreeLists() {
  static FreeFrame* lists[kClasses] = {};
  return lists;
}
std::size_t* FramesMade() {
  static std::size_t made[kClasses] = {};
  return made;
}
constexpr std::size_t kFirstBlock = 16;
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c >= kClasses) return ::operator new(size);
  FreeFrame*& head = FreeLists()[c];
  if (!head) {
    std::size_t& made = FramesMade()[c];
    const std::size_t count = made < kFirstBlock ? kFirstBlock : made;
    auto* block = static_cast<std::byte*>(::operator new(count * c * kClassBytes));
    for (std::size_t i = count; i-- > 0;) {
      auto* f = reinterpret_cast<FreeFrame*>(block + i * c * kClassBytes);
      f->next = head;
      head = f;
    }
    made += count;
  }
  FreeFrame* f = head;
  head = f->next;
  return f;
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = FreeLists()[c];
  FreeLists()[c] = f;
}

namespace detail {
uint64_t CurrentFrame() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->FrameCount() : 0;
}
}  // namespace detail

}  // namespace engine
