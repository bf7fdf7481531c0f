#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Callbacks from the outside services, held until the main thread delivers them at a fixed point of
// the frame (see ServiceDeliverySystem), the way the real SDKs hand results back to the game.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback);
  // Dropped at delivery if the guard has expired by then (the service that posted it is gone).
  void Post(std::weak_ptr<const void> guard, std::function<void()> callback);

  // Runs, in posting order, the callbacks posted before this call; ones they post wait for the
  // next delivery. Returns how many ran.
  size_t Deliver();
  size_t Pending() const { return pending_.size(); }
  void Clear() { pending_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const void> guard;
    bool guarded = false;
    std::function<void()> callback;
  };
  std::vector<Entry> pending_;
};

}  // namespace engine
