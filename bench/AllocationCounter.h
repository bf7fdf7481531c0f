#pragma once
#include <cstdint>

// Heap allocations made so far by this process (the bench binary replaces the global operator new).
uint64_t HeapAllocations();
