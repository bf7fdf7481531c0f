#pragma once
#include <memory>

namespace engine {

// Service locator for the outside services. Each slot holds an interface declared in this folder;
// the app fills them with desktop stand-ins, tests with fakes that record calls.
struct Services {
  // Filled in by engine/services (see ServiceInterfaces.h).
  std::shared_ptr<class AdMediationService> ads;
  std::shared_ptr<class AnalyticsService> analytics;
  std::shared_ptr<class AttributionService> attribution;
  std::shared_ptr<class OfferwallService> offerwall;
  std::shared_ptr<class StoreReviewService> storeReview;
  std::shared_ptr<class SocialPlatformService> social;
  std::shared_ptr<class DeviceInfo> device;
};

}  // namespace engine
