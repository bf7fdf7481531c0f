#pragma once
#include "engine/core/Engine.h"

// Field layout of the weapons, in world units (the battle field's coordinates).
namespace ultra_field {
inline constexpr float kBlackholeY = 3.0f;       // the black hole opens mid-field, above the army's line
inline constexpr float kBlackholeRadius = 2.5f;  // its damage area
inline constexpr float kHitManWaitY = -8.0f;     // hit men wait in front of the tower until a target is low enough
inline constexpr float kSuperFactoryY = -11.0f;  // the boost glows around the tower
// The super factory's own cooldown: its third value is its ruby factor, not a time.
inline constexpr float kSuperFactoryCooldown = 60.0f;
}  // namespace ultra_field

// Registers the object template of each in-run weapon kind under its kind name, the name a weapon's
// gameplayPrefab gives. Called by the ultra module.
void RegisterUltraWeaponTemplates(engine::Engine& engine);
