// Counts every heap allocation of the bench binary, so benchmarks can report allocations per frame.
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough here: the counter is only a tally, and no other data is published
// through it.
std::atomic<uint64_t> gAllocations{0};
std::atomic<bool> gTracing{false};
// Set while this thread writes a trace, so an operator new reached from inside Trace is still
// counted but doesn't start a second trace. Being per thread, it doesn't silence the others.
thread_local bool tInTrace = false;

// With STAGEFRONT_BENCH_ALLOC_TRACE set, a benchmark that traces its measured frames prints the
// call stack of each allocation there to stderr (read the offsets with addr2line), to find what
// still allocates in a steady frame.
void Trace() {
  if (!gTracing.load(std::memory_order_relaxed) || tInTrace) return;
  tInTrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  static constexpr char kLine[] = "-- allocation in a measured frame\n";
  // Written straight to the descriptor, as backtrace_symbols_fd does, so reporting needs no heap
  // strings. The size drops the terminating zero, and the empty branch consumes the result: a
  // failed write is ignored.
  if (write(2, kLine, sizeof kLine - 1) < 0) {}
  backtrace_symbols_fd(frames, n, 2);
  tInTrace = false;
}

void* Allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
  // malloc(0) may return null, which would be taken for exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
  const auto a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
  // requires: 20 bytes at alignment 16 become 32.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

uint64_t HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) {
  // The environment is read once, on the first call; later changes to the variable have no effect.
  static const bool wanted = std::getenv("STAGEFRONT_BENCH_ALLOC_TRACE") != nullptr;
  gTracing.store(on && wanted, std::memory_order_relaxed);
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Allocate reports failure by throwing, which would end the program if it left a noexcept
// function, so it becomes the null result nothrow callers expect.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Every form of delete can use free, because malloc and aligned_alloc memory are both released by
// it; size and alignment aren't needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
