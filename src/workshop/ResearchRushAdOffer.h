#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIResearchInProgressContainer;

// Shows a rewarded ad for a lab slot's rush, straight through the engine's ad service, and hands
// its reward to the slot panel that asked. One offer at a time; a failed load or show drops it.
// Without an ad service nothing happens.
class ResearchRushAdOffer : public engine::Component {
 public:
  // Used when the settings name no rewarded ad unit (the desktop stand-in takes any id).
  static constexpr const char* kFallbackUnitId = "research-rush";

  void Show(UIResearchInProgressContainer& panel);
  bool IsPending() const { return static_cast<bool>(pending_); }

 private:
  std::string UnitId() const;
  void Subscribe();
  void Drop() { pending_.Reset(); }

  engine::Ref<UIResearchInProgressContainer> pending_;
  bool subscribed_ = false;
  bool initialised_ = false;
};
