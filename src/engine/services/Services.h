#pragma once
#include <memory>

namespace engine {

class AdMediationService;
class AnalyticsService;
class AttributionService;
class OfferwallService;
class StoreReviewService;
class SocialPlatformService;
class DeviceInfo;
class CallbackQueue;
struct ServiceConfig;

// Service locator for the outside services. Each slot holds an interface declared in this folder;
// the app fills them with desktop stand-ins (MakeDesktopServices), tests with fakes that record
// calls (MakeFakeServices).
struct Services {
  // Filled in by engine/services (see ServiceInterfaces.h).
  std::shared_ptr<AdMediationService> ads;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<OfferwallService> offerwall;
  std::shared_ptr<StoreReviewService> storeReview;
  std::shared_ptr<SocialPlatformService> social;
  std::shared_ptr<DeviceInfo> device;
  // Where the services' callbacks wait for the main thread (delivered by ServiceDeliverySystem).
  std::shared_ptr<CallbackQueue> callbacks;
  // The settings the services were made from (keys and ids; never log them: use Describe()).
  std::shared_ptr<const ServiceConfig> config;
};

}  // namespace engine
