#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// Event assets of the shared frame: every message text and every reward toast goes through these.
inline constexpr const char* kMessageShowEvent = "MessageShow";  // string
inline constexpr const char* kRewardPopupEvent = "RewardPopup";  // RewardDisplayInfo
// Boxed bool: true while a prize already granted must not show yet (a chance wheel still turning),
// false once it may; the reward toast and the home currency row hold what they are given meanwhile.
inline constexpr const char* kPrizeDisplayHoldEvent = "onPrizeDisplayHold";
// The settings tab's switches (boxed bool, true = audible), answered by the sound player.
inline constexpr const char* kBGMMuteEvent = "onBGMMute";
inline constexpr const char* kSFXMuteEvent = "onSFXMute";

// The sound player: a mixer with the groups "BGM" and "SFX" (volume parameters "BGMVolume" and
// "SFXVolume", starting audible at -10 dB), the lists of the "Sounds" library, and the listeners of
// the two mute switches on its own object.
engine::GameObject& BuildSoundsManager(engine::Scene& scene);

// The canvas kept across scenes, on top of every screen, with the message toast ("MessageToast")
// and the reward toast ("RewardToast") listening to "MessageShow" and "RewardPopup".
engine::GameObject& BuildPersistentUICanvas(engine::Scene& scene);

// Plays an effect of the sound player, if there is one (buttons call it with their sound's name).
void PlayUISound(const std::string& name);

inline constexpr int kPersistentCanvasSortOrder = 100;
