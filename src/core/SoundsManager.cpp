/*
 * Plays music and effects through audio sources made at creation, one per sound. The first frame
 * starts the playlist, and later frames poll the current source and move on when it stops. Effects
 * are looked up by name, and muting acts on the mixer groups, not on the sources.
 */
#include "core/SoundsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

void SoundsManager::OnCreate() {
  // A later copy must not add sources or start a second playlist.
  if (!ClaimInstance()) return;
  GetEngine().KeepAcrossScenes(gameObject());
  AddSources(sfxSounds, sfxMixerGroup);
  AddSources(bgmSounds, bgmMixerGroup);
}

void SoundsManager::AddSources(std::vector<Sound>& sounds, const std::shared_ptr<engine::AudioMixerGroup>& output) {
  // Taken by reference because the new source is stored in the list entry, where PlayMusic and
  // PlaySound look for it.
  for (Sound& sound : sounds) {
    engine::AudioSourceDef def;
    def.clip = sound.clip;
    def.volume = sound.volume;
    def.pitch = sound.pitch;
    def.loop = false;  // a track ends and the playlist moves on
    def.output = output;
    sound.source = &gameObject().AddComponent<engine::AudioSource>(def);
  }
}

void SoundsManager::OnFirstFrame() { PlayMusic(); }

void SoundsManager::OnFrame() {
  // The reference is empty until a track has started, so an empty playlist is not retried.
  if (auto* source = currBGMSource.Get(); source && !source->IsPlaying()) PlayMusic();
}

void SoundsManager::PlayMusic() {
  // Converted to int before subtracting, so an empty list gives -1 instead of a huge unsigned
  // value.
  const int last = static_cast<int>(bgmSounds.size()) - 1;
  // With three tracks the index runs 1, 2, 0, 1; with one track it stays 0 and that track repeats.
  currBGMIndex = currBGMIndex < last ? currBGMIndex + 1 : 0;
  if (bgmSounds.empty()) return;
  engine::AudioSource* source = bgmSounds[static_cast<size_t>(currBGMIndex)].source.Get();
  if (!source) return;
  if (!source->IsPlaying()) source->Play();
  currBGMSource = source;
}

void SoundsManager::PlaySound(const std::string& name) {
  for (Sound& sound : sfxSounds) {
    if (sound.name != name) continue;
    if (auto* source = sound.source.Get()) {
      source->pitch = engine::Random::Global().Range(sound.pitchLow, sound.pitchHigh);
      source->Play();
    }
    // Stops at the first match, even if its source is gone; later entries of the same name are not
    // tried.
    return;
  }
}

void SoundsManager::SetMusicMuted(const engine::Box& data) { SetVolume(bgmMixerGroup, kBGMVolume, data); }

void SoundsManager::SetSFXMuted(const engine::Box& data) { SetVolume(sfxMixerGroup, kSFXVolume, data); }

void SoundsManager::SetVolume(const std::shared_ptr<engine::AudioMixerGroup>& group, const char* parameter,
                              const engine::Box& data) {
  const bool* enabled = data.As<bool>();
  if (!enabled || !group) return;
  // Only the volume changes: muted music plays on silently and the playlist keeps advancing.
  if (auto mixer = group->Mixer()) mixer->SetFloat(parameter, *enabled ? kAudibleDb : kSilentDb);
}
