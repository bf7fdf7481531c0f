#pragma once
#include <cstdint>

// Heap allocations made so far by this process (the bench binary replaces the global operator new).
uint64_t HeapAllocations();

// Between TraceAllocations(true) and (false), each allocation prints its call stack to stderr when
// the environment names STAGEFRONT_BENCH_ALLOC_TRACE; otherwise it does nothing.
void TraceAllocations(bool on);
