#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIChanceWheelManager;

// The reward offer behind the wheel's offer spin: shows a rewarded ad and, once it has paid, calls
// the wheel's OnAdSpinCompleted. The one place that knows how the offer is shown.
void ShowWheelSpinAd(UIChanceWheelManager& wheel);

// Today: straight through the engine's ad service (the desktop stand-in plays a pretend ad). One
// offer at a time; a failed load or show drops it. Without an ad service nothing happens.
class WheelSpinAdOffer : public engine::Component {
 public:
  static constexpr const char* kFallbackUnitId = "wheel-spin";

  void Show(UIChanceWheelManager& wheel);
  bool IsPending() const { return static_cast<bool>(pending_); }

 private:
  std::string UnitId() const;
  void Subscribe();
  void Drop() { pending_.Reset(); }

  engine::Ref<UIChanceWheelManager> pending_;
  bool subscribed_ = false;
  bool initialised_ = false;
};
