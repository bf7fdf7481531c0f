/*
 * Swaps the pending list out before running it, so a callback that posts again extends the next
 * batch, not the vector being looped over.
 */
#include "engine/services/CallbackQueue.h"

#include <utility>

namespace engine {

void CallbackQueue::Post(std::function<void()> callback) {
  if (callback) pending_.push_back({{}, false, std::move(callback)});
}

void CallbackQueue::Post(std::weak_ptr<const void> guard, std::function<void()> callback) {
  if (callback) pending_.push_back({std::move(guard), true, std::move(callback)});
}

size_t CallbackQueue::Deliver() {
  std::vector<Entry> batch;
  batch.swap(pending_);
  size_t ran = 0;
  for (Entry& e : batch) {
    // Tested just before each call, so an earlier callback in the batch can still cancel this one.
    if (e.guarded && e.guard.expired()) continue;
    e.callback();
    ++ran;
  }
  return ran;
}

}  // namespace engine
