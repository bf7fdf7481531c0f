#pragma once

// Payload of onDecayingFogAction: the fog switched on or off, with the weapon's damage factor. A
// small value record, so it travels inside the event's box by copy.
struct DecayingFogData {
  bool isActive = false;
  float damagePercent = 0.0f;  // factor of the run's unit damage dealt at each fog tick

  DecayingFogData() = default;
  DecayingFogData(bool isActive, float damage) : isActive(isActive), damagePercent(damage) {}
};
