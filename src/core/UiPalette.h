#pragma once
#include "engine/math/Vec.h"

// The colours every screen shares, so one screen's gold is the next one's gold.
namespace ui_palette {
inline constexpr engine::Color kDarkLabel{0.08f, 0.09f, 0.16f, 1.0f};   // text on bright buttons and badges
inline constexpr engine::Color kMuted{0.72f, 0.77f, 0.92f, 1.0f};       // captions and explanations
inline constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};          // titles and prizes
inline constexpr engine::Color kGain{0.55f, 0.95f, 0.6f, 1.0f};         // what the next level adds
inline constexpr engine::Color kRowShade{0.16f, 0.19f, 0.32f, 1.0f};    // rows and tiles of a list
inline constexpr engine::Color kPanelShade{0.1f, 0.12f, 0.22f, 0.95f};  // a box over a screen
inline constexpr engine::Color kCardShade{0.1f, 0.12f, 0.22f, 0.92f};   // a card or a page on a screen
inline constexpr engine::Color kLockShade{0.04f, 0.05f, 0.1f, 0.92f};   // what covers a locked entry
inline constexpr engine::Color kScreenBack{0.09f, 0.12f, 0.2f, 1.0f};   // behind a whole screen
// Bars and panels over the battle field, opaque so that nothing on the field reads through
// their text (drawn with the "panel_solid" sprite).
inline constexpr engine::Color kBarShade{0.05f, 0.06f, 0.12f, 1.0f};
inline constexpr engine::Color kFieldPanelShade{0.1f, 0.12f, 0.22f, 1.0f};
}  // namespace ui_palette
