#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

// Seams from the battle field into parts that a scene may lack or that join the game later: the
// equipped skin, the follow camera, the tower's burning fields and push waves. Each seam is an
// abstract component; the part that answers it derives from it and publishes itself when it is
// created (BattleLinks::followCamera = this). The handles are weak: once the part goes, with its
// scene or its test, the handle reads absent and nothing stale is left to call. Every caller tests
// the handle and carries on without it.

// The equipped skin's pictures (the skin collection).
class EquippedSkinLink : public engine::Component {
 public:
  // The tower sprite.
  virtual std::string FactorySkinSprite() const = 0;
  // The three unit sprites: healthy, damaged, critical.
  virtual std::vector<std::string> UnitSkinSprites() const = 0;
};

// The camera that follows the front-most minion.
class FollowCameraLink : public engine::Component {
 public:
  // Follows that object in its current use (a pooled minion's next life is not followed), or
  // nothing when the handle is empty.
  virtual void ChangeFollow(engine::UseRef<engine::GameObject> target) = 0;
};

// Makes a push wave from the tower's template at (0, -10) and sends it.
class PushWaveLink : public engine::Component {
 public:
  virtual void SendPushWave(float pushStrength) = 0;
};

// Takes a burning field from the effect pools and lights it.
class BurningFieldLink : public engine::Component {
 public:
  virtual void DropBurningField(float burnDmg, engine::Vec2 pos) = 0;
};

struct BattleLinks {
  static inline engine::Ref<EquippedSkinLink> equippedSkin;  // the template's sprites stay when absent
  static inline engine::Ref<FollowCameraLink> followCamera;
  static inline engine::Ref<PushWaveLink> pushWave;
  static inline engine::Ref<BurningFieldLink> burningField;
};
