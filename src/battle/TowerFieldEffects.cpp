/*
 * Answers the tower's requests for push waves and burning fields through two senders that register
 * themselves in BattleLinks. A push wave is instantiated from a template for each call, while a
 * burning field is taken from ParticlePool.
 */
#include "battle/TowerFieldEffects.h"

#include "battle/BurningField.h"
#include "battle/ParticlePool.h"
#include "battle/PushWave.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

void PushWaveSender::OnCreate() {
  if (!BattleLinks::pushWave) BattleLinks::pushWave = this;  // a stand-in placed first stays
}

// Clears the link only if it still points here, so that destroying a sender that never got the
// slot leaves the registered one in place.
void PushWaveSender::OnDestroyed() {
  if (BattleLinks::pushWave.Get() == this) BattleLinks::pushWave.Reset();
}

void PushWaveSender::SendPushWave(float pushStrength) {
  if (!pushWavePrefab) return;
  engine::GameObject& object = GetEngine().Instantiate(pushWavePrefab);
  object.SetPosition({kCreatePos.x, kCreatePos.y, 0.0f});
  if (auto* wave = object.GetComponent<PushWave>()) {
    wave->SetPushWave(pushStrength);
  } else {
    engine::Log::PrintError("PushWaveSender: the push-wave template lacks its PushWave");
    // Without a PushWave the new object could not be given its strength, so it is removed again.
    GetEngine().Destroy(object);
  }
}

void BurningFieldSender::OnCreate() {
  if (!BattleLinks::burningField) BattleLinks::burningField = this;  // a stand-in placed first stays
}

void BurningFieldSender::OnDestroyed() {
  if (BattleLinks::burningField.Get() == this) BattleLinks::burningField.Reset();
}

void BurningFieldSender::DropBurningField(float burnDmg, engine::Vec2 pos) {
  ParticlePool* pools = ParticlePool::instance.Get();
  if (!pools) return;
  // The pool may hand back null; the drop is then skipped.
  if (BurningField* field = pools->burningFieldPool().Get()) field->SetBurn(burnDmg, pos);
}
