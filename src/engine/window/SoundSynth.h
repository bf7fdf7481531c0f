#pragma once
#include <string_view>
#include <vector>

namespace engine::window {

// Mono samples in -1..1.
struct Pcm {
  int sampleRate = 44100;
  std::vector<float> samples;
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// The kinds of sound the game uses, chosen from a clip's name (see SoundKindForName).
enum class SoundKind {
  Blip,
  Hit,
  Death,
  Coin,
  Click,
  LevelUp,
  Explosion,
  Shoot,
  Purchase,
  Fanfare,
  Lose,
  Tick,
  MusicHome,
  MusicBattle
};

// Picks a sound for a clip name by the words it holds ("EnemyHit" -> Hit, "bgm_battle" -> MusicBattle).
SoundKind SoundKindForName(std::string_view name);

// Synthesises a short effect or a music loop. `seconds` > 0 fixes the length (music repeats its
// pattern to fill it, effects are padded with silence or cut with a short fade), else the kind's own.
Pcm Synthesize(SoundKind kind, int sampleRate = 44100, double seconds = 0);

// Plays `pcm` `pitch` times faster (and higher): the result lasts length / pitch. Linear interpolation.
Pcm Resample(const Pcm& pcm, float pitch);

}  // namespace engine::window
