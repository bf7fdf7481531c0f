/*
 * Builds the desktop service set, with each service answering from local state. The services that
 * call back derive from DesktopService and post to one shared CallbackQueue, so a handler never
 * runs inside the call that caused it, but at a later Deliver. Checks that depend on earlier
 * answers, such as whether ads are initialised, run inside the posted callback, so posting order
 * decides what they see. MakeDesktopServices therefore creates the queue first and hands it to
 * each service that needs it.
 */
#include "engine/services/DesktopServices.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/services/ServiceInterfaces.h"

#ifndef STAGEFRONT_VERSION
#define STAGEFRONT_VERSION "0.1.0"
#endif

namespace engine {

namespace {

// Shared by the stand-ins: queued callbacks are dropped once their service is gone.
class DesktopService {
 protected:
  explicit DesktopService(std::shared_ptr<CallbackQueue> callbacks) : callbacks_(std::move(callbacks)) {}
  void Post(std::function<void()> callback) { callbacks_->Post(lifetime_, std::move(callback)); }

 private:
  std::shared_ptr<CallbackQueue> callbacks_;
  // The number is never read; only ownership matters. Post hands the queue a weak reference to it,
  // which expires when the service is destroyed, and that is why the lambdas below may capture
  // `this`.
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

class DesktopAds final : public AdMediationService, DesktopService {
 public:
  explicit DesktopAds(std::shared_ptr<CallbackQueue> callbacks) : DesktopService(std::move(callbacks)) {}

  void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
  // A missing key does not stop initialisation; it only changes the log line. The service counts
  // as initialised from delivery on, not from this call.
  void Initialise(std::function<void()> onInitialised) override {
    Log::Print(std::string("ads: desktop stand-in, no network (sdk key ") + (hasKey_ ? "set" : "not set") + ")");
    Post([this, done = std::move(onInitialised)] {
      initialised_ = true;
      if (done) done();
    });
  }
  AdEvents& Events(AdKind kind) override { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }

  void Load(AdKind kind, const std::string& unitId) override {
    // Both conditions are tested at delivery. A Load called right after Initialise therefore
    // succeeds, because the initialise callback is ahead of it in the queue.
    Post([this, kind, unitId] {
      if (!initialised_ || unitId.empty()) {
        Events(kind).loadFailed.Invoke(unitId,
                                       AdError{-1, initialised_ ? "no ad unit id configured" : "not initialised"});
        return;
      }
      // Recorded before the event goes out, so a loaded handler can call IsReady or Show at once
      // and find the ad.
      ready_.insert({kind, unitId});
      Events(kind).loaded.Invoke(unitId, Info(kind, unitId));
    });
  }
  bool IsReady(AdKind kind, const std::string& unitId) override { return ready_.count({kind, unitId}) > 0; }
  void Show(AdKind kind, const std::string& unitId) override {
    // Showing uses up the loaded ad: erase returns 1 the first time and 0 on a second Show without
    // a new Load, which then reports displayFailed.
    if (ready_.erase({kind, unitId}) == 0) {
      Post([this, kind, unitId] {
        Events(kind).displayFailed.Invoke(unitId, AdError{-1, "ad not ready"}, Info(kind, unitId));
      });
      return;
    }
    // Three posts, each guarded, in case a handler takes the services down mid-way.
    const AdInfo info = Info(kind, unitId);
    Post([this, kind, unitId, info] { Events(kind).displayed.Invoke(unitId, info); });
    // Posted between the other two, so a rewarded ad gives displayed, reward, hidden in that
    // order, and an interstitial only displayed and hidden.
    if (kind == AdKind::Rewarded)
      Post([this, unitId, info] {
        Events(AdKind::Rewarded).rewardReceived.Invoke(unitId, AdReward{"Reward", 1}, info);
      });
    Post([this, kind, unitId, info] { Events(kind).hidden.Invoke(unitId, info); });
  }

 private:
  static AdInfo Info(AdKind kind, const std::string& unitId) {
    return AdInfo{0.0, "Desktop", unitId, AdKindName(kind)};
  }

  bool hasKey_ = false;
  bool initialised_ = false;
  // Keyed by kind and unit id together, so one id used for both kinds is tracked as two separate
  // ads.
  std::set<std::pair<AdKind, std::string>> ready_;
  AdEvents rewarded_;
  AdEvents interstitial_;
};

class DesktopAnalytics final : public AnalyticsService {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
    std::string line = "analytics: " + name + " (";
    // The separator goes before every name but the first: parameters a and b on event x give
    // "analytics: x (a, b)".
    for (size_t i = 0; i < params.size(); ++i) line += (i ? ", " : "") + params[i].name;
    Log::Print(line + ")");
  }
};

class DesktopAttribution final : public AttributionService {
 public:
  void CreateClient(const std::string& /*apiKey*/) override {}
  void Connect() override {}
};

// Connected at once, with no offers: content never gets ready and nothing is ever earned.
class DesktopOfferwall final : public OfferwallService, DesktopService {
 public:
  explicit DesktopOfferwall(std::shared_ptr<CallbackQueue> callbacks) : DesktopService(std::move(callbacks)) {}
  OfferwallPlacement CreatePlacement(const std::string& name) override { return OfferwallPlacement{name}; }
  bool IsConnected() override { return true; }
  void RequestContent(const OfferwallPlacement&) override {}
  bool IsContentReady(const OfferwallPlacement&) override { return false; }
  void ShowContent(const OfferwallPlacement&) override {}
  void SetBalanceHandler(BalanceHandler handler) override { handler_ = std::move(handler); }
  void ClearBalanceHandler() override { handler_ = nullptr; }
  void RequestBalance() override {
    // The handler is looked up at delivery, so one cleared after the request gets no answer, and
    // one set in between does.
    Post([this] {
      if (handler_) handler_("Gems", 0);
    });
  }
  void Spend(int) override {}

 private:
  BalanceHandler handler_;
};

class DesktopStoreReview final : public StoreReviewService, DesktopService {
 public:
  explicit DesktopStoreReview(std::shared_ptr<CallbackQueue> callbacks) : DesktopService(std::move(callbacks)) {}
  void RequestReviewInfo(InfoCallback done) override {
    // Incremented before use, so the first id is 1 and 0 can stand for an empty ReviewInfo.
    const ReviewInfo info{++lastId_};
    Post([done = std::move(done), info] {
      if (done) done(ReviewError::None, info);
    });
  }
  void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) override {
    // Accepts just the ids already handed out: after two requests 1 and 2 pass, while 0 and 3 give
    // Failed. It is decided now, so later requests do not change the answer.
    const ReviewError error = info.id != 0 && info.id <= lastId_ ? ReviewError::None : ReviewError::Failed;
    Post([done = std::move(done), error] {
      if (done) done(error);
    });
  }

 private:
  uint64_t lastId_ = 0;
};

class DesktopSocial final : public SocialPlatformService {
 public:
  void Initialise() override {}
};

// 64-bit FNV-1a.
uint64_t Hash(const std::string& text, uint64_t seed) {
  // The seed changes the starting state, so the same text gives a different hash for each seed.
  uint64_t h = 14695981039346656037ull ^ seed;
  // Read as unsigned char so that bytes above 127 are not sign-extended, which would flip the high
  // bits of the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The machine id is hashed with our own salt so the raw id never leaves the machine.
std::string MachineDerivedId() {
  std::ifstream in("/etc/machine-id");
  std::string machineId;
  // Reads the first word, without the line end. Where the file is absent or empty, every such
  // machine gets this same fixed id.
  if (!(in >> machineId) || machineId.empty()) return "desktop-0000000000000000";
  // Two hashes of 16 zero-padded hex digits make 32 characters plus the terminator, which fits in
  // 40.
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx",
                static_cast<unsigned long long>(Hash("stagefront:" + machineId, 1)),
                static_cast<unsigned long long>(Hash("stagefront:" + machineId, 2)));
  return text;
}

class DesktopDevice final : public DeviceInfo {
 public:
  // The id is worked out once here, so it stays the same for the life of the object; the machine
  // file is read only when there is no override.
  explicit DesktopDevice(std::string idOverride)
      : id_(idOverride.empty() ? MachineDerivedId() : std::move(idOverride)) {}
  std::string UniqueIdentifier() const override { return id_; }
  std::string ApplicationVersion() const override { return STAGEFRONT_VERSION; }

 private:
  std::string id_;
};

}  // namespace

Services MakeDesktopServices(const ServiceConfig& config) {
  Services s;
  s.callbacks = std::make_shared<CallbackQueue>();
  s.config = std::make_shared<const ServiceConfig>(config);
  s.ads = std::make_shared<DesktopAds>(s.callbacks);
  s.analytics = std::make_shared<DesktopAnalytics>();
  s.attribution = std::make_shared<DesktopAttribution>();
  s.offerwall = std::make_shared<DesktopOfferwall>(s.callbacks);
  s.storeReview = std::make_shared<DesktopStoreReview>(s.callbacks);
  s.social = std::make_shared<DesktopSocial>();
  s.device = std::make_shared<DesktopDevice>(config.deviceIdOverride);
  return s;
}

}  // namespace engine
