/*
 * Passes each call on to a list of effects held by weak handles, which are resolved anew on every
 * call.
 */
#include "engine/render/ParticleGroup.h"

namespace engine {

// The list is a snapshot: effects added to the hierarchy later are not part of the group.
ParticleGroup ParticleGroup::FromChildren(const GameObject& root) {
  ParticleGroup group;
  for (ParticleEffect* e : root.GetComponentsInChildren<ParticleEffect>(true)) group.Add(*e);
  return group;
}

void ParticleGroup::Play() {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get()) e->Play();
}

void ParticleGroup::Stop(bool clearAtOnce) {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get()) e->Stop(clearAtOnce);
}

void ParticleGroup::Pause() {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get()) e->Pause();
}

void ParticleGroup::Clear() {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get()) e->Clear();
}

bool ParticleGroup::AnyPlaying() const {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get(); e && e->IsPlaying()) return true;
  return false;
}

// An empty group, or one whose effects are all gone, counts as stopped. A paused effect makes both
// this and AnyPlaying false.
bool ParticleGroup::AllStopped() const {
  for (auto& ref : effects_)
    if (ParticleEffect* e = ref.Get(); e && !e->IsStopped()) return false;
  return true;
}

}  // namespace engine
