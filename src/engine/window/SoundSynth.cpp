/*
 * Turns arithmetic into game sounds: a clip name is matched to a kind, and the kind selects a
 * recipe of tones and noise bursts. A recipe mixes its layers into one zeroed mono buffer whose
 * size is fixed up front, so overlapping layers add up and whatever runs past the end is dropped.
 * Synthesize picks between the short effects and the bar-based music, settles the length, and
 * soft-clips last, because summed layers can pass 1. Resample is separate and works on a finished
 * buffer, changing pitch and length together.
 */
#include "engine/window/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine::window {

namespace {

constexpr double kTau = 6.283185307179586;

// Deterministic noise so every run sounds (and tests measure) the same.
struct Noise {
  // Must not be zero: the shifts and xors map zero to itself, and Next would return -1 for good.
  uint32_t state = 0x9E3779B9u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, so the result lies in -1..1.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Phase counts cycles, not radians: 0.25 gives 1 and 0.75 gives -1.
double Square(double phase) { return std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0; }
double Triangle(double phase) {
  const double p = std::fmod(phase, 1.0);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}
double Saw(double phase) { return 2 * std::fmod(phase, 1.0) - 1; }

// Twelve notes double the frequency and note 69 is 440 Hz, so 81 gives 880 and 57 gives 220.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack/decay envelope over t seconds of a note of length len.
double Envelope(double t, double len, double attack = 0.005, double release = 0.05) {
  if (t < 0 || t > len) return 0;
  double e = 1;
  if (t < attack) e = t / attack;
  // Taking the minimum lets the release win in notes shorter than 0.05 s: at t = 0.01 of a 0.03 s
  // note the level is 0.02 / 0.05 = 0.4.
  if (t > len - release) e = std::min(e, (len - t) / release);
  return e;
}

struct Builder {
  int rate;
  std::vector<float> out;
  Builder(int sampleRate, double seconds) : rate(sampleRate), out(static_cast<size_t>(seconds * sampleRate), 0.0f) {}
  // Clamped before the cast, since converting a negative double to size_t is undefined.
  size_t Index(double t) const { return static_cast<size_t>(std::max(0.0, t) * rate); }
  // A tone sweeping from f0 to f1 (exponential), with an exponential decay.
  template <class Wave>
  void Tone(double start, double len, double f0, double f1, double amp, double decay, Wave wave) {
    double phase = 0;
    const size_t a = Index(start), n = static_cast<size_t>(len * rate);
    // The second test cuts a layer at the buffer's end; Music relies on it when the last bar is
    // only partly wanted.
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      // Equal ratios in equal times: halfway from 1600 to 300 Hz the pitch is about 693 Hz, not
      // 950. Both ends must be above zero.
      const double f = f0 * std::pow(f1 / f0, t / len);
      // Phase is summed sample by sample because f changes; computing f * t instead would bend the
      // sweep to the wrong pitch.
      phase += f / rate;
      out[a + i] += static_cast<float>(amp * wave(phase) * Envelope(t, len) * std::exp(-decay * t));
    }
  }
  void NoiseBurst(double start, double len, double amp, double decay, double lowpass, Noise& noise) {
    const size_t a = Index(start), n = static_cast<size_t>(len * rate);
    double y = 0;
    const double k = std::clamp(lowpass, 0.0, 1.0);
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      // A one-pole low-pass: k = 1 passes the noise unchanged, while a small k follows it slowly
      // and leaves a dull rumble.
      y += k * (noise.Next() - y);
      out[a + i] += static_cast<float>(amp * y * Envelope(t, len, 0.002, 0.03) * std::exp(-decay * t));
    }
  }
};

Pcm Effect(SoundKind kind, int rate) {
  // A new generator per call, so an effect has the same samples whatever was made before it.
  Noise noise;
  auto sine = [](double p) { return std::sin(kTau * p); };
  auto square = [](double p) { return Square(p); };
  auto tri = [](double p) { return Triangle(p); };
  switch (kind) {
    case SoundKind::Hit: {
      Builder b(rate, 0.12);
      b.NoiseBurst(0, 0.08, 0.6, 40, 0.5, noise);
      b.Tone(0, 0.1, 420, 160, 0.5, 30, square);
      return {rate, b.out};
    }
    case SoundKind::Death: {
      Builder b(rate, 0.35);
      b.Tone(0, 0.33, 520, 70, 0.45, 6, square);
      b.NoiseBurst(0, 0.2, 0.3, 15, 0.3, noise);
      return {rate, b.out};
    }
    case SoundKind::Coin: {
      Builder b(rate, 0.3);
      // Equal start and end frequencies make the sweep ratio 1, so the pitch holds. The second
      // tone starts just where the first one stops.
      b.Tone(0, 0.07, 988, 988, 0.35, 0, square);
      b.Tone(0.07, 0.22, 1319, 1319, 0.35, 10, square);
      return {rate, b.out};
    }
    case SoundKind::Click: {
      Builder b(rate, 0.06);
      b.Tone(0, 0.05, 1400, 700, 0.5, 60, tri);
      return {rate, b.out};
    }
    case SoundKind::LevelUp: {
      Builder b(rate, 0.6);
      // A rising major arpeggio in steps of 0.1 s; the last note starts at 0.3 and is held for
      // 0.3, which fills the 0.6 s buffer.
      const double notes[] = {72, 76, 79, 84};
      for (int i = 0; i < 4; ++i)
        b.Tone(i * 0.1, i == 3 ? 0.3 : 0.1, MidiToHz(notes[i]), MidiToHz(notes[i]), 0.35, 3, square);
      return {rate, b.out};
    }
    case SoundKind::Explosion: {
      Builder b(rate, 0.8);
      b.NoiseBurst(0, 0.78, 0.9, 5, 0.12, noise);
      b.Tone(0, 0.4, 120, 40, 0.6, 6, sine);
      return {rate, b.out};
    }
    case SoundKind::Shoot: {
      Builder b(rate, 0.15);
      b.Tone(0, 0.14, 1600, 300, 0.35, 15, square);
      return {rate, b.out};
    }
    case SoundKind::Purchase: {
      Builder b(rate, 0.45);
      b.Tone(0, 0.1, MidiToHz(79), MidiToHz(79), 0.3, 5, tri);
      b.Tone(0.1, 0.1, MidiToHz(83), MidiToHz(83), 0.3, 5, tri);
      b.Tone(0.2, 0.25, MidiToHz(86), MidiToHz(86), 0.3, 6, tri);
      return {rate, b.out};
    }
    case SoundKind::Fanfare: {
      Builder b(rate, 1.0);
      const double notes[] = {67, 72, 76, 79, 76, 79};
      const double lens[] = {0.12, 0.12, 0.12, 0.25, 0.12, 0.35};
      // The notes differ in length, so the start time is accumulated rather than computed from i.
      double t = 0;
      for (int i = 0; i < 6; ++i) {
        b.Tone(t, lens[i], MidiToHz(notes[i]), MidiToHz(notes[i]), 0.3, 2, square);
        // A softer second voice 12 notes lower, which is one octave.
        b.Tone(t, lens[i], MidiToHz(notes[i] - 12), MidiToHz(notes[i] - 12), 0.2, 2, tri);
        t += lens[i];
      }
      return {rate, b.out};
    }
    case SoundKind::Lose: {
      Builder b(rate, 1.0);
      const double notes[] = {67, 66, 65, 64};
      // Falls a semitone at a time, and the last note also slides down to 0.9 of its own
      // frequency.
      for (int i = 0; i < 4; ++i)
        b.Tone(i * 0.22, i == 3 ? 0.3 : 0.22, MidiToHz(notes[i]), MidiToHz(notes[i]) * (i == 3 ? 0.9 : 1), 0.3, 2, tri);
      return {rate, b.out};
    }
    case SoundKind::Tick: {
      Builder b(rate, 0.04);
      b.NoiseBurst(0, 0.03, 0.5, 120, 0.8, noise);
      return {rate, b.out};
    }
    // Blip is drawn here, as is any kind without a case of its own. Synthesize keeps the two music
    // kinds away from this function.
    default: {
      Builder b(rate, 0.1);
      b.Tone(0, 0.09, 880, 880, 0.3, 25, square);
      return {rate, b.out};
    }
  }
}

// A music loop: a bar-based pattern of bass, chords and drums, repeated to fill `seconds`.
Pcm Music(bool battle, int rate, double seconds) {
  const double bpm = battle ? 132 : 96;
  // At 96 beats a minute a beat is 0.625 s, a bar 2.5 s and the eight bars 20 s.
  const double beat = 60.0 / bpm;
  const double barLen = beat * 4;
  const int bars = 8;
  // With no length given, one whole pass of the pattern is made, so a loop restarts on the first
  // bar.
  if (seconds <= 0) seconds = barLen * bars;
  Builder b(rate, seconds);
  Noise noise;
  // Chord roots (midi) of the 8 bars.
  const double homeRoots[] = {60, 57, 53, 55, 60, 57, 53, 55};    // C Am F G
  const double battleRoots[] = {57, 57, 53, 55, 57, 57, 52, 55};  // Am Am F G Am Am E G
  const double* roots = battle ? battleRoots : homeRoots;
  auto tri = [](double p) { return Triangle(p); };
  // The weights add up to 1, which keeps the mix within -1..1.
  auto square = [](double p) { return Square(p) * 0.6 + Saw(p) * 0.4; };
  // Rounded up so that a part bar is still played: 12 s at home is 4.8 bars, so five are written
  // and the buffer cuts the fifth.
  const int totalBars = static_cast<int>(std::ceil(seconds / barLen));
  for (int bar = 0; bar < totalBars; ++bar) {
    const double t0 = bar * barLen;
    // These bar numbers describe the root tables above: at home bars 1 and 5 (A) are minor, in
    // battle every bar but 2, 3 and 7 (F, G, E). Change a root and the test below must follow.
    const double root = roots[bar % bars];
    const bool minor =
        battle ? (bar % bars != 2 && bar % bars != 3 && bar % bars != 7) : (bar % bars == 1 || bar % bars == 5);
    const double third = minor ? 3 : 4;
    // Bass: eighths in battle, quarters at home.
    const int steps = battle ? 8 : 4;
    for (int s = 0; s < steps; ++s) {
      const double t = t0 + s * barLen / steps;
      // Two octaves under the root; in battle odd steps jump up one octave, so root 57 alternates
      // between 33 and 45.
      const double note = root - 24 + ((battle && s % 2 == 1) ? 12 : 0);
      // Each note sounds for 0.9 of its step, leaving a small gap. The two lambdas capture
      // nothing, so both convert to one function pointer type; a capture in either would break
      // this choice.
      b.Tone(t, barLen / steps * 0.9, MidiToHz(note), MidiToHz(note), battle ? 0.16 : 0.2, 2, battle ? square : tri);
    }
    // Arpeggio over the chord.
    const double chord[] = {0, third, 7, 12, 7, third, 0, 7};
    // Offsets are semitones above the root: a minor bar on 57 at home plays 57, 60, 64, 69, 64,
    // 60, 57, 64.
    for (int s = 0; s < 8; ++s) {
      const double t = t0 + s * barLen / 8;
      const double note = root + chord[s] + (battle ? 12 : 0);
      b.Tone(t, barLen / 8 * 0.8, MidiToHz(note), MidiToHz(note), battle ? 0.07 : 0.09, 6, tri);
    }
    // Drums.
    for (int s = 0; s < 4; ++s) {
      const double t = t0 + s * beat;
      // The kick is a quick sine drop from 150 to 45 Hz, on each beat in battle and on every other
      // beat at home.
      if (battle || s % 2 == 0) b.Tone(t, 0.15, 150, 45, 0.45, 18, [](double p) { return std::sin(kTau * p); });
      if (s % 2 == 1) b.NoiseBurst(t, 0.12, battle ? 0.22 : 0.12, 25, 0.6, noise);
      if (battle) b.NoiseBurst(t + beat / 2, 0.03, 0.08, 80, 0.95, noise);
    }
  }
  // A short fade at the loop end keeps the restart click-free.
  const size_t fade = std::min<size_t>(b.out.size(), static_cast<size_t>(rate * 0.02));
  // Counts back from the end: i = 0 silences the last sample. An empty buffer gives a fade of 0,
  // so nothing is divided.
  for (size_t i = 0; i < fade; ++i) b.out[b.out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return {rate, b.out};
}

// Quiet samples hardly change (0.1 stays near 0.0997) while loud ones bend towards the limit (2
// becomes about 0.964).
void SoftClip(std::vector<float>& s) {
  for (float& v : s) v = std::tanh(v);
}

}  // namespace

// Words are sought anywhere in the lower-cased name and the first matching group wins, so the
// order of the tests is part of the result: a name with both "death" and "hit" is Death.
SoundKind SoundKindForName(std::string_view name) {
  std::string n(name);
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can hold.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
  if (has("bgm") || has("music") || has("theme") || has("track")) {
    // These words count only once a music word was found, so "battle_click" goes on to Click.
    return (has("battle") || has("game") || has("fight") || has("boss") || has("dungeon") || has("2"))
               ? SoundKind::MusicBattle
               : SoundKind::MusicHome;
  }
  if (has("explo") || has("bomb") || has("blast")) return SoundKind::Explosion;
  if (has("death") || has("die") || has("dead") || has("kill")) return SoundKind::Death;
  if (has("hit") || has("damage") || has("hurt")) return SoundKind::Hit;
  if (has("coin") || has("cash") || has("money") || has("ruby") || has("gem")) return SoundKind::Coin;
  if (has("level") || has("upgrade") || has("unlock")) return SoundKind::LevelUp;
  if (has("buy") || has("purchase") || has("shop")) return SoundKind::Purchase;
  if (has("win") || has("victory") || has("reward") || has("claim") || has("prize")) return SoundKind::Fanfare;
  if (has("lose") || has("gameover") || has("game_over") || has("defeat") || has("fail")) return SoundKind::Lose;
  if (has("shoot") || has("shot") || has("orb") || has("fire") || has("laser") || has("zap")) return SoundKind::Shoot;
  if (has("spin") || has("wheel") || has("tick")) return SoundKind::Tick;
  if (has("click") || has("button") || has("tap") || has("ui")) return SoundKind::Click;
  return SoundKind::Blip;
}

Pcm Synthesize(SoundKind kind, int sampleRate, double seconds) {
  if (sampleRate <= 0) sampleRate = 44100;
  Pcm pcm;
  if (kind == SoundKind::MusicHome || kind == SoundKind::MusicBattle) {
    pcm = Music(kind == SoundKind::MusicBattle, sampleRate, seconds);
  } else {
    pcm = Effect(kind, sampleRate);
    if (seconds > 0) {
      const size_t want = static_cast<size_t>(seconds * sampleRate);
      if (want < pcm.samples.size()) {
        pcm.samples.resize(want);
        // A cut can fall in the middle of a wave and click, so up to 10 ms are ramped down to
        // zero.
        const size_t fade = std::min<size_t>(want, static_cast<size_t>(sampleRate * 0.01));
        for (size_t i = 0; i < fade; ++i) pcm.samples[want - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
      } else {
        pcm.samples.resize(want, 0.0f);
      }
    }
  }
  // Has to come after all mixing: Explosion alone stacks layers of amplitude 0.9 and 0.6.
  SoftClip(pcm.samples);
  return pcm;
}

Pcm Resample(const Pcm& pcm, float pitch) {
  // Written as a negated test so that NaN is caught too. The floor limits the result to about 100
  // times the input length.
  if (!(pitch > 0.01f)) pitch = 0.01f;
  Pcm out;
  out.sampleRate = pcm.sampleRate;
  if (pcm.samples.empty()) return out;
  // Pitch 2 turns 1000 samples into 500, and 0.5 turns them into 2000.
  const size_t n = static_cast<size_t>(std::floor(static_cast<double>(pcm.samples.size()) / pitch));
  out.samples.resize(n);
  const size_t last = pcm.samples.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    const double src = static_cast<double>(i) * pitch;
    // Both indexes stop at the last sample: with 4 samples at pitch 0.5, i = 7 reads position 3.5
    // and simply repeats sample 3.
    const size_t i0 = std::min(static_cast<size_t>(src), last);
    const size_t i1 = std::min(i0 + 1, last);
    const float f = static_cast<float>(src - static_cast<double>(i0));
    out.samples[i] = pcm.samples[i0] + (pcm.samples[i1] - pcm.samples[i0]) * f;
  }
  return out;
}

}  // namespace engine::window
