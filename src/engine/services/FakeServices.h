#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ServiceInterfaces.h"

// Fakes of the outside services for tests. Each records the calls made to it, in order, as text
// ("Load(Rewarded, unit-r)"), and lets the test fire the SDK's callbacks. Fired callbacks wait in
// the shared CallbackQueue, as real ones would, until the test calls Deliver() (or the engine's
// ServiceDeliverySystem runs on a frame).

namespace engine {

// Shared by the fakes: the queue, and a guard so queued callbacks die with their fake.
class FakeService {
 public:
  explicit FakeService(std::shared_ptr<CallbackQueue> callbacks)
      : callbacks_(callbacks ? std::move(callbacks) : std::make_shared<CallbackQueue>()) {}
  // Delivers every queued service callback (the queue is shared by all fakes made together).
  size_t Deliver() { return callbacks_->Deliver(); }
  const std::shared_ptr<CallbackQueue>& Callbacks() const { return callbacks_; }

  std::vector<std::string> calls;
  void ClearCalls() { calls.clear(); }

 protected:
  void Post(std::function<void()> callback) { callbacks_->Post(lifetime_, std::move(callback)); }

 private:
  std::shared_ptr<CallbackQueue> callbacks_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

class FakeAdMediationService final : public AdMediationService, public FakeService {
 public:
  explicit FakeAdMediationService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}

  void SetSdkKey(const std::string& key) override;
  void Initialise(std::function<void()> onInitialised) override;
  AdEvents& Events(AdKind kind) override { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }
  void Load(AdKind kind, const std::string& unitId) override;
  bool IsReady(AdKind kind, const std::string& unitId) override;
  void Show(AdKind kind, const std::string& unitId) override;

  std::string sdkKey;
  // What IsReady answers (false until set).
  void SetReady(AdKind kind, const std::string& unitId, bool ready);

  // Queue one SDK callback. An AdInfo without a unit id or format gets the unit id and the kind's
  // name. False if there is nothing to complete.
  bool CompleteInitialise();
  void FireLoaded(AdKind kind, const std::string& unitId, AdInfo info = {});
  void FireLoadFailed(AdKind kind, const std::string& unitId, const std::string& description, int code = -1);
  void FireDisplayed(AdKind kind, const std::string& unitId, AdInfo info = {});
  void FireDisplayFailed(AdKind kind, const std::string& unitId, const std::string& description, AdInfo info = {});
  void FireClicked(AdKind kind, const std::string& unitId, AdInfo info = {});
  void FireHidden(AdKind kind, const std::string& unitId, AdInfo info = {});
  void FireRewardReceived(const std::string& unitId, AdReward reward, AdInfo info = {});
  void FireRevenuePaid(AdKind kind, const std::string& unitId, AdInfo info);

 private:
  std::function<void()> onInitialised_;
  bool initialiseCalled_ = false;
  std::set<std::pair<AdKind, std::string>> ready_;
  AdEvents rewarded_;
  AdEvents interstitial_;
};

class FakeAnalyticsService final : public AnalyticsService, public FakeService {
 public:
  explicit FakeAnalyticsService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;

  struct Event {
    std::string name;
    std::vector<AnalyticsParam> params;
  };
  std::vector<Event> events;
};

class FakeAttributionService final : public AttributionService, public FakeService {
 public:
  explicit FakeAttributionService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}
  void CreateClient(const std::string& apiKey) override;
  void Connect() override;

  std::string apiKey;
  int connectCount = 0;
};

class FakeOfferwallService final : public OfferwallService, public FakeService {
 public:
  explicit FakeOfferwallService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}
  OfferwallPlacement CreatePlacement(const std::string& name) override;
  bool IsConnected() override;
  void RequestContent(const OfferwallPlacement& placement) override;
  bool IsContentReady(const OfferwallPlacement& placement) override;
  void ShowContent(const OfferwallPlacement& placement) override;
  void SetBalanceHandler(BalanceHandler handler) override;
  void ClearBalanceHandler() override;
  void RequestBalance() override;
  void Spend(int amount) override;

  bool connected = false;  // what IsConnected answers
  void SetContentReady(const std::string& placement, bool ready);
  bool HasBalanceHandler() const { return static_cast<bool>(handler_); }
  // Queues a balance answer for the handler set at delivery time (dropped if none is set then).
  void FireBalance(const std::string& currencyName, int balance);

 private:
  BalanceHandler handler_;
  std::set<std::string> contentReady_;
};

class FakeStoreReviewService final : public StoreReviewService, public FakeService {
 public:
  explicit FakeStoreReviewService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}
  void RequestReviewInfo(InfoCallback done) override;
  void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) override;

  // Completes the oldest open request (a fresh ReviewInfo on success, an empty one on error).
  // False if none is open.
  bool CompleteRequestReviewInfo(ReviewError error = ReviewError::None);
  bool CompleteLaunchReviewFlow(ReviewError error = ReviewError::None);
  size_t OpenInfoRequests() const { return infoRequests_.size(); }
  size_t OpenFlows() const { return flows_.size(); }

 private:
  std::deque<InfoCallback> infoRequests_;
  std::deque<FlowCallback> flows_;
  uint64_t lastId_ = 0;
};

class FakeSocialPlatformService final : public SocialPlatformService, public FakeService {
 public:
  explicit FakeSocialPlatformService(std::shared_ptr<CallbackQueue> callbacks = nullptr)
      : FakeService(std::move(callbacks)) {}
  void Initialise() override { calls.push_back("Initialise()"); }
};

class FakeDeviceInfo final : public DeviceInfo {
 public:
  std::string UniqueIdentifier() const override { return uniqueIdentifier; }
  std::string ApplicationVersion() const override { return applicationVersion; }

  std::string uniqueIdentifier = "fake-device-0123456789abcdef";
  std::string applicationVersion = "1.0.0";
};

// One set of fakes sharing one callback queue, typed for tests, and the same objects as the
// engine's locator holds them:
//   FakeServices fakes = MakeFakeServices();
//   engine.services() = fakes.services;
//   fakes.ads->FireLoaded(AdKind::Rewarded, "unit-r");
//   fakes.ads->Deliver();
struct FakeServices {
  std::shared_ptr<CallbackQueue> callbacks;
  std::shared_ptr<FakeAdMediationService> ads;
  std::shared_ptr<FakeAnalyticsService> analytics;
  std::shared_ptr<FakeAttributionService> attribution;
  std::shared_ptr<FakeOfferwallService> offerwall;
  std::shared_ptr<FakeStoreReviewService> storeReview;
  std::shared_ptr<FakeSocialPlatformService> social;
  std::shared_ptr<FakeDeviceInfo> device;
  Services services;
};
FakeServices MakeFakeServices(ServiceConfig config = {});

}  // namespace engine
