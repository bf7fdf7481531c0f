#pragma once
#include "engine/core/Scene.h"

namespace frontend_test {

// Object paths of the scene, for the tests.
inline constexpr const char* kPopup = "Canvas/Popup";
inline constexpr const char* kPlayButton = "Canvas/Bottom/PlayBtn";
inline constexpr const char* kLockedButton = "Canvas/Bottom/LockedBtn";
inline constexpr const char* kToggle = "Canvas/Popup/MusicToggle";
inline constexpr const char* kSlider = "Canvas/Popup/Progress";
inline constexpr const char* kRichText = "Canvas/Popup/Body";
inline constexpr const char* kGemBurst = "Canvas/TopBar/GemBurst";

// A known scene with one of everything the front end draws: the tower, minions, three enemy types
// and the boss; a looping explosion effect, a hit burst, a beam line and a trail; a floating text;
// a currency bar with inline icons; a popup window with an open/close animator holding rich text,
// a slider, a toggle, an input field and a close button; an interactable and a locked button.
// `clicks` counts clicks of the play button.
void Build(engine::Scene& scene, int* clicks = nullptr);

}  // namespace frontend_test
