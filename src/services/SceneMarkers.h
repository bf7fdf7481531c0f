#pragma once
#include "engine/core/GameObject.h"

// Components the scenes carry for services this build has no use for: a tracking-permission prompt,
// a backend link, an ad set-up step and a plain watch-ad button. They hold nothing and do nothing.
class AttPermissionRequest : public engine::Component {
 protected:
  void OnCreate() override {}
};
class BackendManager : public engine::Component {};
class AdsInitializer : public engine::Component {};
class UIWatchAdButton : public engine::Component {};
