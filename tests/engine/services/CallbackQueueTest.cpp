/*
 * Posts callbacks that append to a string or bump a counter, then calls Deliver by hand, so the
 * effects show which callbacks ran, when and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/CallbackQueue.h"

namespace engine {
namespace {

TEST(CallbackQueue, DeliversInPostingOrderAndHoldsLatePostsForTheNextDelivery) {
  CallbackQueue queue;
  std::string seen;
  queue.Post([&] { seen += "a"; });
  queue.Post([&] {
    seen += "b";
    queue.Post([&] { seen += "c"; });  // posted while delivering: waits a delivery
  });
  EXPECT_EQ(seen, "");
  EXPECT_EQ(queue.Pending(), 2u);
  EXPECT_EQ(queue.Deliver(), 2u);
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(queue.Deliver(), 1u);
  EXPECT_EQ(seen, "abc");
  EXPECT_EQ(queue.Deliver(), 0u);
}

TEST(CallbackQueue, DropsCallbacksWhoseGuardExpired) {
  CallbackQueue queue;
  std::string seen;
  auto alive = std::make_shared<int>(0);
  auto gone = std::make_shared<int>(0);
  queue.Post(alive, [&] { seen += "alive "; });
  queue.Post(gone, [&] { seen += "gone "; });
  queue.Post([&] { seen += "free"; });
  queue.Post(nullptr);  // an empty callback is not queued
  // The queue holds the guard weakly: dropping the last shared_ptr leaves the entry counted by
  // Pending (3), but Deliver skips it and leaves it out of its own count (2).
  gone.reset();
  EXPECT_EQ(queue.Pending(), 3u);
  EXPECT_EQ(queue.Deliver(), 2u);
  EXPECT_EQ(seen, "alive free");
}

TEST(CallbackQueue, ACallbackMayClearTheQueue) {
  CallbackQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    // Clear is called from inside a running batch, so it must not destroy the executing callback
    // or the ones already taken for this delivery.
    queue.Clear();
  });
  queue.Post([&] { ++runs; });  // same batch: still runs
  EXPECT_EQ(queue.Deliver(), 2u);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine
