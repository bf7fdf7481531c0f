#pragma once
#include "engine/core/Engine.h"

// The field objects cards place at run start, by template id (what card data names in
// "prefabToSpawn" and "beamCannonPrefab").
namespace card_field_objects {
inline constexpr const char* kDamageBuffSpawner = "AuraDamageBuffSpawner";
inline constexpr const char* kHealerSpawner = "AuraHealerSpawner";
inline constexpr const char* kBeamCannon = "BeamCannon";
inline constexpr const char* kSlowZone = "SlowZone";
inline constexpr float kAuraRadius = 2.5f;
inline constexpr engine::Vec2 kSlowZoneCentre{0.0f, 3.0f};
inline constexpr float kSlowZoneRadius = 3.5f;
}  // namespace card_field_objects

void RegisterCardFieldObjects(engine::Engine& engine);
