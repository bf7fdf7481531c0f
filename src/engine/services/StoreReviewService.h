#pragma once
#include <cstdint>
#include <functional>

namespace engine {

enum class ReviewError { None, Unavailable, Failed };

// An opaque ticket from RequestReviewInfo, needed to launch the review flow.
struct ReviewInfo {
  uint64_t id = 0;
  bool operator==(const ReviewInfo&) const = default;
};

// The in-app store review prompt. Both steps are asynchronous: the callback runs on the main thread
// on a later frame. Whether the player was really shown a prompt is never reported.
class StoreReviewService {
 public:
  using InfoCallback = std::function<void(ReviewError error, ReviewInfo info)>;
  using FlowCallback = std::function<void(ReviewError error)>;

  virtual ~StoreReviewService() = default;
  virtual void RequestReviewInfo(InfoCallback done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) = 0;
};

}  // namespace engine
