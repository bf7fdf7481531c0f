#pragma once
#include "engine/core/GameObject.h"

// Inert profile component: nothing reads or writes these; the mute settings live with the settings
// tab and the sound player.
class PlayerSettingsManager : public engine::Component {
 public:
  bool bgmMuted = false;
  bool sfxMuted = false;
};
