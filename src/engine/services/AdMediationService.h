#pragma once
#include <functional>
#include <string>

#include "engine/event/Delegate.h"

namespace engine {

enum class AdKind { Rewarded, Interstitial };
inline const char* AdKindName(AdKind kind) { return kind == AdKind::Rewarded ? "Rewarded" : "Interstitial"; }

// What the mediation layer reports about a shown or loaded ad.
struct AdInfo {
  double revenue = 0;  // US dollars
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  bool operator==(const AdInfo&) const = default;
};

struct AdError {
  int code = 0;
  std::string description;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of one ad kind. Handlers run on the main thread, when the service's callbacks are
// delivered, in subscription order; a handler whose target object is destroyed is skipped.
// The first argument is always the ad unit id.
struct AdEvents {
  Delegate<const std::string&, const AdInfo&> loaded;
  Delegate<const std::string&, const AdError&> loadFailed;
  Delegate<const std::string&, const AdInfo&> displayed;
  Delegate<const std::string&, const AdError&, const AdInfo&> displayFailed;
  Delegate<const std::string&, const AdInfo&> clicked;
  Delegate<const std::string&, const AdInfo&> hidden;
  Delegate<const std::string&, const AdReward&, const AdInfo&> rewardReceived;  // rewarded ads only
  Delegate<const std::string&, const AdInfo&> revenuePaid;
};

// The ad mediation SDK: rewarded and interstitial ads, addressed by ad unit id.
class AdMediationService {
 public:
  virtual ~AdMediationService() = default;
  virtual void SetSdkKey(const std::string& key) = 0;
  // onInitialised runs once, on the main thread, when the SDK is ready for loads.
  virtual void Initialise(std::function<void()> onInitialised) = 0;
  virtual AdEvents& Events(AdKind kind) = 0;
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unitId) = 0;
  virtual void Show(AdKind kind, const std::string& unitId) = 0;
};

}  // namespace engine
