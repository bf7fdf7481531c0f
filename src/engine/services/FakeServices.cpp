/*
 * Implements service fakes that do nothing by themselves: a call from the engine is written to
 * `calls` and its arguments or callback are kept where a test may need them. The test then plays
 * the SDK's part through the Fire, Complete and Set methods. Fire and Complete build their answer
 * at once but post it to the shared queue, so handlers run only when the queue is delivered.
 * MakeFakeServices ties the set together, giving the fakes that post one queue and exposing the
 * same objects both by their fake types and through Services.
 */
#include "engine/services/FakeServices.h"

namespace engine {

namespace {

// Gives the text tests compare against, so changing the spacing or order here changes what every
// recorded ad call looks like.
std::string Call(const std::string& name, AdKind kind, const std::string& unitId) {
  return name + "(" + AdKindName(kind) + ", " + unitId + ")";
}

// Fills only the blanks, so a test can pass {} and still get a matching unit id and format, or set
// either one to something else on purpose.
AdInfo Filled(AdInfo info, AdKind kind, const std::string& unitId) {
  if (info.adUnitId.empty()) info.adUnitId = unitId;
  if (info.adFormat.empty()) info.adFormat = AdKindName(kind);
  return info;
}

}  // namespace

// ---- ads ----

void FakeAdMediationService::SetSdkKey(const std::string& key) {
  calls.push_back("SetSdkKey(" + key + ")");
  sdkKey = key;
}

void FakeAdMediationService::Initialise(std::function<void()> onInitialised) {
  calls.push_back("Initialise()");
  // Held until CompleteInitialise. A second call before that replaces the first callback, which
  // then never runs.
  onInitialised_ = std::move(onInitialised);
  initialiseCalled_ = true;
}

void FakeAdMediationService::Load(AdKind kind, const std::string& unitId) {
  calls.push_back(Call("Load", kind, unitId));
}

// Queries are recorded as well, so code that polls for readiness adds one entry to `calls` per
// poll.
bool FakeAdMediationService::IsReady(AdKind kind, const std::string& unitId) {
  calls.push_back(Call("IsReady", kind, unitId));
  return ready_.count({kind, unitId}) > 0;
}

// Neither fires events nor uses up readiness: IsReady keeps its answer until the test calls
// SetReady with false, and displayed, hidden and the rest must be fired one by one.
void FakeAdMediationService::Show(AdKind kind, const std::string& unitId) {
  calls.push_back(Call("Show", kind, unitId));
}

// Sets the answer without any event; a test that wants the loaded handler to run must also call
// FireLoaded.
void FakeAdMediationService::SetReady(AdKind kind, const std::string& unitId, bool ready) {
  if (ready)
    ready_.insert({kind, unitId});
  else
    ready_.erase({kind, unitId});
}

bool FakeAdMediationService::CompleteInitialise() {
  // The flag, not the callback, tells whether Initialise was called, since it may have been given
  // an empty callback. Clearing it makes a second completion return false until Initialise is
  // called again.
  if (!initialiseCalled_) return false;
  initialiseCalled_ = false;
  Post([done = std::move(onInitialised_)] {
    if (done) done();
  });
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  onInitialised_ = nullptr;
  return true;
}

// The info is completed when fired, but the handlers are those subscribed at delivery. Readiness
// is left alone, so a loaded event does not make IsReady return true. The other Fire methods work
// the same way.
void FakeAdMediationService::FireLoaded(AdKind kind, const std::string& unitId, AdInfo info) {
  Post(
      [this, kind, unitId, info = Filled(std::move(info), kind, unitId)] { Events(kind).loaded.Invoke(unitId, info); });
}

void FakeAdMediationService::FireLoadFailed(AdKind kind, const std::string& unitId, const std::string& description,
                                            int code) {
  Post([this, kind, unitId, error = AdError{code, description}] { Events(kind).loadFailed.Invoke(unitId, error); });
}

void FakeAdMediationService::FireDisplayed(AdKind kind, const std::string& unitId, AdInfo info) {
  Post([this, kind, unitId, info = Filled(std::move(info), kind, unitId)] {
    Events(kind).displayed.Invoke(unitId, info);
  });
}

void FakeAdMediationService::FireDisplayFailed(AdKind kind, const std::string& unitId, const std::string& description,
                                               AdInfo info) {
  Post([this, kind, unitId, error = AdError{-1, description}, info = Filled(std::move(info), kind, unitId)] {
    Events(kind).displayFailed.Invoke(unitId, error, info);
  });
}

void FakeAdMediationService::FireClicked(AdKind kind, const std::string& unitId, AdInfo info) {
  Post([this, kind, unitId, info = Filled(std::move(info), kind, unitId)] {
    Events(kind).clicked.Invoke(unitId, info);
  });
}

void FakeAdMediationService::FireHidden(AdKind kind, const std::string& unitId, AdInfo info) {
  Post(
      [this, kind, unitId, info = Filled(std::move(info), kind, unitId)] { Events(kind).hidden.Invoke(unitId, info); });
}

// Takes no kind: rewards go out on the rewarded events, and blanks in the info are filled for that
// kind.
void FakeAdMediationService::FireRewardReceived(const std::string& unitId, AdReward reward, AdInfo info) {
  Post([this, unitId, reward = std::move(reward), info = Filled(std::move(info), AdKind::Rewarded, unitId)] {
    Events(AdKind::Rewarded).rewardReceived.Invoke(unitId, reward, info);
  });
}

void FakeAdMediationService::FireRevenuePaid(AdKind kind, const std::string& unitId, AdInfo info) {
  Post([this, kind, unitId, info = Filled(std::move(info), kind, unitId)] {
    Events(kind).revenuePaid.Invoke(unitId, info);
  });
}

// ---- analytics, attribution ----

void FakeAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  calls.push_back("LogEvent(" + name + ")");
  // The text in `calls` has only the event name; the parameters are kept here for tests that check
  // them.
  events.push_back({name, params});
}

void FakeAttributionService::CreateClient(const std::string& key) {
  calls.push_back("CreateClient(" + key + ")");
  apiKey = key;
}

void FakeAttributionService::Connect() {
  calls.push_back("Connect()");
  ++connectCount;
}

// ---- offerwall ----

OfferwallPlacement FakeOfferwallService::CreatePlacement(const std::string& name) {
  calls.push_back("CreatePlacement(" + name + ")");
  return OfferwallPlacement{name};
}

bool FakeOfferwallService::IsConnected() {
  calls.push_back("IsConnected()");
  return connected;
}

void FakeOfferwallService::RequestContent(const OfferwallPlacement& placement) {
  calls.push_back("RequestContent(" + placement.name + ")");
}

bool FakeOfferwallService::IsContentReady(const OfferwallPlacement& placement) {
  calls.push_back("IsContentReady(" + placement.name + ")");
  // Matched by name, so two placements created with the same name share one answer.
  return contentReady_.count(placement.name) > 0;
}

void FakeOfferwallService::ShowContent(const OfferwallPlacement& placement) {
  calls.push_back("ShowContent(" + placement.name + ")");
}

void FakeOfferwallService::SetBalanceHandler(BalanceHandler handler) {
  calls.push_back("SetBalanceHandler()");
  handler_ = std::move(handler);
}

void FakeOfferwallService::ClearBalanceHandler() {
  calls.push_back("ClearBalanceHandler()");
  handler_ = nullptr;
}

// Only recorded; the handler hears nothing until the test calls FireBalance.
void FakeOfferwallService::RequestBalance() { calls.push_back("RequestBalance()"); }

void FakeOfferwallService::Spend(int amount) { calls.push_back("Spend(" + std::to_string(amount) + ")"); }

void FakeOfferwallService::SetContentReady(const std::string& placement, bool ready) {
  if (ready)
    contentReady_.insert(placement);
  else
    contentReady_.erase(placement);
}

void FakeOfferwallService::FireBalance(const std::string& currencyName, int balance) {
  Post([this, currencyName, balance] {
    // Copied: the handler may clear or replace itself.
    if (const BalanceHandler handler = handler_) handler(currencyName, balance);
  });
}

// ---- store review ----

void FakeStoreReviewService::RequestReviewInfo(InfoCallback done) {
  calls.push_back("RequestReviewInfo()");
  // Requests queue up and are completed oldest first, so several can be open at once. An empty
  // callback still takes a place in the queue.
  infoRequests_.push_back(std::move(done));
}

void FakeStoreReviewService::LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) {
  calls.push_back("LaunchReviewFlow(" + std::to_string(info.id) + ")");
  flows_.push_back(std::move(done));
}

bool FakeStoreReviewService::CompleteRequestReviewInfo(ReviewError error) {
  if (infoRequests_.empty()) return false;
  InfoCallback done = std::move(infoRequests_.front());
  infoRequests_.pop_front();
  // Only a success uses up an id: completing with None, Failed, None gives ids 1, empty, 2.
  const ReviewInfo info = error == ReviewError::None ? ReviewInfo{++lastId_} : ReviewInfo{};
  Post([done = std::move(done), error, info] {
    if (done) done(error, info);
  });
  return true;
}

// Completes the oldest flow whatever ReviewInfo it was launched with; that id is visible only in
// `calls`.
bool FakeStoreReviewService::CompleteLaunchReviewFlow(ReviewError error) {
  if (flows_.empty()) return false;
  FlowCallback done = std::move(flows_.front());
  flows_.pop_front();
  Post([done = std::move(done), error] {
    if (done) done(error);
  });
  return true;
}

// ---- the set ----

FakeServices MakeFakeServices(ServiceConfig config) {
  FakeServices f;
  // Must come first: a fake given a null queue makes its own, and delivering one queue would then
  // no longer reach the others.
  f.callbacks = std::make_shared<CallbackQueue>();
  f.ads = std::make_shared<FakeAdMediationService>(f.callbacks);
  f.analytics = std::make_shared<FakeAnalyticsService>(f.callbacks);
  f.attribution = std::make_shared<FakeAttributionService>(f.callbacks);
  f.offerwall = std::make_shared<FakeOfferwallService>(f.callbacks);
  f.storeReview = std::make_shared<FakeStoreReviewService>(f.callbacks);
  f.social = std::make_shared<FakeSocialPlatformService>(f.callbacks);
  f.device = std::make_shared<FakeDeviceInfo>();
  // These share ownership with the typed pointers above, so a fake stays alive, and its queued
  // callbacks valid, until both sides have let go.
  f.services.ads = f.ads;
  f.services.analytics = f.analytics;
  f.services.attribution = f.attribution;
  f.services.offerwall = f.offerwall;
  f.services.storeReview = f.storeReview;
  f.services.social = f.social;
  f.services.device = f.device;
  f.services.callbacks = f.callbacks;
  f.services.config = std::make_shared<const ServiceConfig>(std::move(config));
  return f;
}

}  // namespace engine
