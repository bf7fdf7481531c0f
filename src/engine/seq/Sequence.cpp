#include "engine/seq/Sequence.h"

#include <cstdio>
#include <exception>

#include "engine/core/Engine.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // Game code throws no errors of its own; an escaping exception is a programming fault.
  std::fprintf(stderr, "fatal: exception escaped a timed sequence\n");
  std::terminate();
}

namespace detail {
uint64_t CurrentFrame() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->FrameCount() : 0;
}
}  // namespace detail

}  // namespace engine
