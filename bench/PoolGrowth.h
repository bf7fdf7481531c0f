#pragma once
#include <algorithm>
#include <vector>

#include "engine/pool/ObjectPool.h"

// Doubles what a pool made so far (at least a few more, and at least `atLeast` in all): the peak of
// objects out at once keeps creeping up long after a field has filled, and the steady frame is
// measured on pools that have reached it.
template <class T>
void GrowPool(engine::ObjectPool<T>& pool, int atLeast = 0) {
  const int made = pool.CountAll();
  const int count = pool.CountInactive() + std::max({8, made, atLeast - made});
  std::vector<T*> taken;
  taken.reserve(static_cast<size_t>(count));
  while (static_cast<int>(taken.size()) < count)
    if (T* object = pool.Get())
      taken.push_back(object);
    else
      break;
  for (T* object : taken) pool.Release(*object);
}
