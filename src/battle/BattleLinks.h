#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class GameObject;
}

// Calls from the battle field into parts that a scene may lack or that join the game later (the
// run wallet, skins, the follow camera, burning fields, push waves). The part sets its entry when it
// is created and resets it when it goes; every caller tests the entry and carries on without it.
struct BattleLinks {
  // The run wallet's temporary ruby factor (the double-ruby boost); 1 when unset.
  static inline std::function<float()> runRubyBoost;
  // The tower sprite of the equipped skin; the template's sprite stays when unset.
  static inline std::function<std::string()> equippedFactorySkin;
  // The three unit sprites of the equipped skin (healthy, damaged, critical).
  static inline std::function<std::vector<std::string>()> equippedUnitSprites;
  // Points the follow camera at an object, or at nothing for null.
  static inline std::function<void(engine::GameObject*)> followCameraChangeFollow;
  // Makes a push wave from the tower's template at (0, -10) and sends it with this strength.
  static inline std::function<void(float pushStrength)> sendPushWave;
  // Takes a burning field from the effect pools and lights it: burn damage and position.
  static inline std::function<void(float burnDmg, engine::Vec2 pos)> dropBurningField;

  // Forgets every entry (between tests, or when a battle scene goes).
  static void ResetAll() {
    runRubyBoost = nullptr;
    equippedFactorySkin = nullptr;
    equippedUnitSprites = nullptr;
    followCameraChangeFollow = nullptr;
    sendPushWave = nullptr;
    dropBurningField = nullptr;
  }
};
