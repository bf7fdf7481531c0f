#pragma once
#include "cards/CardPrefabSpawn.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

// Charges for 15 scaled seconds, then strikes a boss standing at y 8 or lower for the card amount's
// share of the boss's current hit points. Without such a boss it stays charged and tries each
// frame. The charge shows as the cannon's "_Glow" (1 empty, 4 full); the beam widens and narrows.
class BeamCannon : public CardPrefabSpawn {
 public:
  static constexpr float kChargeTime = 15.0f;
  static constexpr float kMaxBossY = 8.0f;
  static constexpr float kBeamWidth = 0.5f;
  static constexpr float kBeamTweenTime = 0.2f;
  static constexpr engine::Vec3 kMuzzle{0.0f, -6.0f, 0.0f};

  float shotCounter = 0.0f;
  engine::Ref<engine::SpriteRenderer> _theMat;  // the cannon's renderer, whose material glows
  engine::Ref<engine::ParticleEffect> _theParticleSystem;
  engine::Ref<engine::LineRenderer> _beamLineRenderer;
  bool isCharged = false;

  void ShootBoss();
  void SetBeamWidth(float width);
  void HideBeam();
  void SetUncharged();
  float Glow() const;

 protected:
  void OnFrame() override;
};
