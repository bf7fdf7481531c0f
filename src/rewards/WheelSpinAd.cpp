/*
 * Runs the wheel's ad offer as a chain of service events: Show records the waiting wheel, a load
 * leads to the showing, and the reward event pays that wheel. pending_ links the steps: it is set
 * before any request, and cleared by a reward, a failure or a closed ad.
 */
#include "rewards/WheelSpinAd.h"

#include "engine/core/Engine.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "rewards/UIChanceWheelManager.h"

// The offer component is added once and then reused, since its flags must outlive a single call.
void ShowWheelSpinAd(UIChanceWheelManager& wheel) {
  auto* offer = wheel.GetComponent<WheelSpinAdOffer>();
  if (!offer) offer = &wheel.gameObject().AddComponent<WheelSpinAdOffer>();
  offer->Show(wheel);
}

std::string WheelSpinAdOffer::UnitId() const {
  const engine::Services& services = GetEngine().services();
  if (services.config && !services.config->rewardedAdUnitId.empty()) return services.config->rewardedAdUnitId;
  return kFallbackUnitId;
}

void WheelSpinAdOffer::Subscribe() {
  engine::AdMediationService* ads = GetEngine().services().ads.get();
  // A second round of handlers would answer every event twice.
  if (subscribed_ || !ads) return;
  subscribed_ = true;
  engine::AdEvents& events = ads->Events(engine::AdKind::Rewarded);
  const std::string unit = UnitId();
  events.loaded.AddFn(this, [this, unit](const std::string& id, const engine::AdInfo&) {
    // Events arrive for any rewarded unit, and other code may load this same one, so a load shows
    // an ad only while a wheel waits.
    if (id != unit || !pending_) return;
    if (auto* service = GetEngine().services().ads.get()) service->Show(engine::AdKind::Rewarded, unit);
  });
  events.loadFailed.AddFn(this, [this, unit](const std::string& id, const engine::AdError&) {
    if (id == unit) Drop();
  });
  events.displayFailed.AddFn(this, [this, unit](const std::string& id, const engine::AdError&, const engine::AdInfo&) {
    if (id == unit) Drop();
  });
  events.rewardReceived.AddFn(this, [this, unit](const std::string& id, const engine::AdReward&, const engine::AdInfo&) {
    if (id != unit) return;
    // Copied first because Drop clears pending_; the offer is already over when the wheel's
    // handler runs.
    const engine::Ref<UIChanceWheelManager> wheel = pending_;
    Drop();
    if (auto* w = wheel.Get()) w->OnAdSpinCompleted();
  });
  // Closed without a reward: the offer is over.
  events.hidden.AddFn(this, [this, unit](const std::string& id, const engine::AdInfo&) {
    if (id == unit) Drop();
  });
}

void WheelSpinAdOffer::Show(UIChanceWheelManager& wheel) {
  engine::AdMediationService* ads = GetEngine().services().ads.get();
  if (!ads || pending_) return;
  // Handlers go in before any load or show, so that no answer is missed.
  Subscribe();
  pending_ = &wheel;
  const std::string unit = UnitId();
  if (ads->IsReady(engine::AdKind::Rewarded, unit)) {
    ads->Show(engine::AdKind::Rewarded, unit);
    return;
  }
  if (initialised_) {
    ads->Load(engine::AdKind::Rewarded, unit);
    return;
  }
  initialised_ = true;
  // The callback may run after this component is gone, hence the weak reference and the second
  // lookup of the service.
  ads->Initialise([self = engine::Ref<WheelSpinAdOffer>(this), unit] {
    WheelSpinAdOffer* offer = self.Get();
    engine::AdMediationService* service = offer ? offer->GetEngine().services().ads.get() : nullptr;
    if (service) service->Load(engine::AdKind::Rewarded, unit);
  });
}
