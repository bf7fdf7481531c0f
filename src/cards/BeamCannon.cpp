/*
 * Runs the cannon's cycle of charging, firing and cooling down. OnFrame fills shotCounter and
 * calls ShootBoss once it is full; a shot then widens the beam, HideBeam narrows it, and
 * SetUncharged ends the cycle. isCharged spans the time from full charge to the end of the beam.
 */
#include "cards/BeamCannon.h"

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/UnitHP.h"
#include "engine/core/Engine.h"
#include "engine/fx/TweenSystem.h"

float BeamCannon::Glow() const {
  const engine::SpriteRenderer* renderer = _theMat.Get();
  return renderer ? renderer->material.GetFloat("_Glow", 1.0f) : 1.0f;
}

void BeamCannon::OnFrame() {
  shotCounter += GetEngine().time().deltaTime();
  // The glow rises with the counter, so 7.5 of 15 seconds gives 2.5. It is left alone once
  // charged, or a long wait for a boss would push it far past 4.
  if (!isCharged)
    if (engine::SpriteRenderer* renderer = _theMat.Get())
      renderer->material.SetFloat("_Glow", shotCounter / kChargeTime * 3.0f + 1.0f);
  if (shotCounter >= kChargeTime) {
    // isCharged is still false only on the first full frame, so the effect starts once per charge.
    if (!isCharged)
      if (engine::ParticleEffect* effect = _theParticleSystem.Get()) effect->Play();
    isCharged = true;
    ShootBoss();
  }
}

void BeamCannon::ShootBoss() {
  const EnemySpawner* spawner = EnemySpawner::instance.Get();
  if (!spawner) return;
  Enemy* boss = spawner->GetRandomSpawnedBoss();
  if (!boss || boss->Position().y > kMaxBossY) return;
  // Reset only when a boss is in reach, which keeps the charge otherwise. The next charge is timed
  // from here, although the glow holds until SetUncharged.
  shotCounter = 0.0f;
  // Zero width before the beam becomes visible, so that it opens from nothing.
  SetBeamWidth(0.0f);
  if (engine::LineRenderer* beam = _beamLineRenderer.Get()) {
    beam->SetPositionCount(2);
    beam->SetPosition(0, kMuzzle);
    // The end point is set once per shot and does not follow a moving boss.
    beam->SetPosition(1, boss->Position());
    beam->visible = true;
  }
  const UnitHP* hp = boss->unitHP.Get();
  // An amount of 0.25 against 800 current hit points passes 200 to TakeDamage; a boss without
  // UnitHP gets 0.
  boss->TakeDamage(actionValue * (hp ? hp->GetCurrHP() : 0.0f));
  auto& tweens = GetEngine().System<engine::TweenSystem>();
  tweens.Value(*this, 0.0f, kBeamWidth, kBeamTweenTime, [this](float w) { SetBeamWidth(w); })
      .OnComplete([this] { HideBeam(); });
}

void BeamCannon::SetBeamWidth(float width) {
  if (engine::LineRenderer* beam = _beamLineRenderer.Get()) beam->SetWidth(width, width);
}

void BeamCannon::HideBeam() {
  auto& tweens = GetEngine().System<engine::TweenSystem>();
  tweens.Value(*this, kBeamWidth, 0.0f, kBeamTweenTime, [this](float w) { SetBeamWidth(w); })
      .OnComplete([this] { SetUncharged(); });
}

void BeamCannon::SetUncharged() {
  if (engine::LineRenderer* beam = _beamLineRenderer.Get()) beam->visible = false;
  if (engine::ParticleEffect* effect = _theParticleSystem.Get()) effect->Stop();
  // Lets OnFrame drive the glow again and start the effect at the next full charge.
  isCharged = false;
}
