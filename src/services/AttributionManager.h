#pragma once
#include <string>

#include "engine/core/GameObject.h"

// Starts install attribution: a fresh client for the configured API key, connected on the first
// frame and at every resume. The key is a secret: never logged.
class AttributionManager : public engine::Component {
 public:
  std::string attributionClient;

  void AttributionConnect();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::string ConfiguredKey() const;
};
