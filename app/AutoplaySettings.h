#pragma once
#include <string>

#include "AutoplayButtons.h"
#include "engine/core/Engine.h"

// Autoplay's one look at the settings screen, as a player would: the gear, one switch flipped and
// flipped back (so the saved choice is as it was), then back home.
class AutoplaySettingsScreen : public AutoplayButtons {
 public:
  explicit AutoplaySettingsScreen(engine::Engine& engine) : AutoplayButtons(engine) {}

  // From the home screen and back to it; only the first call visits. True when the visit happened
  // and left the switch as it found it.
  bool VisitOnce();

  static constexpr const char* kGear = "HomeCanvas/TopRow/SettingsBtn";
  static constexpr const char* kSoundToggle = "HomeCanvas/SettingsScreen/Panel/Box/SFXToggle";
  static constexpr const char* kBack = "HomeCanvas/SettingsScreen/Panel/Box/BackBtn";

 private:
  bool visited_ = false;
};
