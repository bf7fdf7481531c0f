/*
 * Checks sound from generated samples up to the running window. The synth tests call Synthesize,
 * Resample and SoundKindForName and judge the returned values without any device. The fixture
 * tests play AudioSource components of an Engine that has been given the SDL backend, then read
 * queue lengths and channel volumes back from that backend under the voice id derived from the
 * source. The last test runs the window loop with other audio drivers and inspects the log and
 * standard error, so it changes SDL_AUDIODRIVER for the process and has to put it back.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/window/SdlAudioBackend.h"
#include "engine/window/SoundSynth.h"
#include "engine/window/WindowApp.h"

using namespace engine;
using namespace engine::window;

namespace {

// Sum of the squared samples, so positive and negative halves cannot cancel and silence gives 0.
// It is not divided by the length, so a longer clip of the same loudness scores higher and each
// threshold fits one length.
double Energy(const Pcm& pcm) {
  double e = 0;
  for (float s : pcm.samples) e += static_cast<double>(s) * s;
  return e;
}

}  // namespace

// The kinds are listed by hand, so a new SoundKind is covered once it is added here.
TEST(SoundSynthTest, EveryKindSoundsAndHonoursAFixedLength) {
  const SoundKind kinds[] = {SoundKind::Blip,      SoundKind::Hit,        SoundKind::Death,     SoundKind::Coin,
                             SoundKind::Click,     SoundKind::LevelUp,    SoundKind::Explosion, SoundKind::Shoot,
                             SoundKind::Purchase,  SoundKind::Fanfare,    SoundKind::Lose,      SoundKind::Tick,
                             SoundKind::MusicHome, SoundKind::MusicBattle};
  for (SoundKind k : kinds) {
    const Pcm natural = Synthesize(k, 22050);
    EXPECT_GT(natural.samples.size(), 0u);
    EXPECT_GT(Energy(natural), 1.0) << static_cast<int>(k) << " is silent";
    // ASSERT rather than EXPECT, so a clip that leaves the -1 to 1 range gives one failure instead
    // of one per sample.
    for (float s : natural.samples) ASSERT_LE(std::fabs(s), 1.0f);
    const Pcm fixed = Synthesize(k, 22050, 3.0);
    EXPECT_NEAR(fixed.Seconds(), 3.0, 1e-3) << static_cast<int>(k);
  }
  // Music fills the whole length it is given, not just its first bars.
  const Pcm music = Synthesize(SoundKind::MusicBattle, 22050, 40.0);
  // 40 s at 22050 Hz are 882000 samples, so the tail is the last 20 s. An energy above 100 over
  // those 441000 samples means a root mean square of about 0.015, which a silent second half
  // cannot reach.
  const size_t half = music.samples.size() / 2;
  Pcm tail{22050, std::vector<float>(music.samples.begin() + static_cast<long>(half), music.samples.end())};
  EXPECT_GT(Energy(tail), 100.0);
}

TEST(SoundSynthTest, ClipNamesPickASound) {
  struct Case {
    const char* name;
    SoundKind kind;
  };
  // The names mix capitals, lower case and underscores, and a word inside the name is enough to
  // pick the kind. A name that matches nothing falls back to Blip.
  const Case cases[] = {
      {"EnemyHit", SoundKind::Hit},       {"enemy_death", SoundKind::Death},      {"CoinPickup", SoundKind::Coin},
      {"ButtonClick", SoundKind::Click},  {"LevelUp", SoundKind::LevelUp},        {"Explosion", SoundKind::Explosion},
      {"bgm_home", SoundKind::MusicHome}, {"BGM_Battle", SoundKind::MusicBattle}, {"whatever", SoundKind::Blip}};
  for (const Case& c : cases) EXPECT_EQ(SoundKindForName(c.name), c.kind) << c.name;
}

TEST(SoundSynthTest, PitchChangesThePlayedLength) {
  const Pcm clip = Synthesize(SoundKind::Coin, 44100, 1.0);
  struct Case {
    float pitch;
    double seconds;
  };
  // The played length is the clip's length divided by the pitch: 1 s at pitch 1.25 lasts 0.8 s.
  for (const Case c : {Case{0.5f, 2.0}, Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{1.25f, 0.8}}) {
    const Pcm played = Resample(clip, c.pitch);
    EXPECT_NEAR(played.Seconds(), c.seconds, 1e-3) << c.pitch;
  }
  // Higher pitch: the same tone completes more cycles per second (more zero crossings).
  auto crossings = [](const Pcm& p) {
    // Counts sign changes between neighbouring samples, with zero taken as positive. Dividing by
    // the clip's own length makes clips of different lengths comparable.
    int n = 0;
    for (size_t i = 1; i < p.samples.size(); ++i)
      if ((p.samples[i - 1] < 0) != (p.samples[i] < 0)) ++n;
    return static_cast<double>(n) / p.Seconds();
  };
  // Pitch 2 would ideally double the rate; the factor 1.6 leaves room for crossings lost in
  // resampling.
  EXPECT_GT(crossings(Resample(clip, 2.0f)), crossings(clip) * 1.6);
}

// The device side, through the engine's own audio sources (SDL_AUDIODRIVER=dummy in tests).
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<SdlAudioBackend>();
    // The device is checked before the backend is handed over. Skipping here keeps the test body
    // from running, so no test sees a null backend.
    if (!b->Sound().IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    // The raw pointer has to be taken before the move, which leaves b empty.
    backend = b.get();
    engine.System<AudioSystem>().SetBackend(std::move(b));
    mixer = AudioMixer::Create();
    // Both groups start at -10 dB, and each has its own parameter name so that SetFloat can turn
    // one without the other.
    bgm = mixer->AddGroup("BGM", "BGMVolume", -10);
    sfx = mixer->AddGroup("SFX", "SFXVolume", -10);
  }
  // Runs while the engine and mixer members still exist, and also after a skipped SetUp. The raw
  // backend pointer must not be used from here on.
  void TearDown() override { engine.System<AudioSystem>().SetBackend(nullptr); }

  AudioSource& Source(const char* clip, float seconds, std::shared_ptr<AudioMixerGroup> group) {
    GameObject& o = engine.ActiveScene().CreateObject(clip);
    AudioSourceDef def;
    def.clip = AudioClip::Create(clip, seconds);
    def.output = std::move(group);
    return o.AddComponent<AudioSource>(def);
  }
  // The voice follows from the source's id alone, so every play of one source is looked up under
  // the same voice.
  uint64_t Voice(const AudioSource& s) const { return SdlAudioBackend::VoiceOf(s.Id()); }

  Engine engine;
  // Not owned: the audio system holds the backend.
  SdlAudioBackend* backend = nullptr;
  std::shared_ptr<AudioMixer> mixer;
  std::shared_ptr<AudioMixerGroup> bgm, sfx;
};

TEST_F(SdlAudioTest, EachPlayIsQueuedAtItsPitch) {
  AudioSource& s = Source("EnemyHit", 1.0f, sfx);
  // The source is not stopped between plays. The second pass expects 1 s queued, not 2 s plus 1 s,
  // so a new play must replace what its voice still had waiting.
  for (const float pitch : {0.5f, 1.0f, 2.0f}) {
    s.pitch = pitch;
    s.Play();
    EXPECT_TRUE(backend->Sound().IsPlaying(Voice(s)));
    EXPECT_NEAR(backend->Sound().QueuedSeconds(Voice(s)), 1.0 / pitch, 1e-3) << pitch;
  }
  s.Stop();
  EXPECT_FALSE(backend->Sound().IsPlaying(Voice(s)));
}

TEST_F(SdlAudioTest, MixerParametersMuteMusicAndEffectsApart) {
  // 30 s clips are still playing when the volumes change, so the test sees live channels being
  // turned.
  AudioSource& music = Source("bgm_home", 30.0f, bgm);
  AudioSource& effect = Source("CoinPickup", 30.0f, sfx);
  music.Play();
  effect.Play();
  // -10 dB is a factor of 10^(-0.5), about 0.316; times the mixer's maximum of 128 that rounds to
  // 40.
  const int audible = static_cast<int>(std::lround(std::pow(10.0, -10.0 / 20.0) * MIX_MAX_VOLUME));
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(music)), audible);
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(effect)), audible);

  mixer->SetFloat("SFXVolume", AudioMixer::kSilentDb);
  // A channel that is already playing is expected to take over a new group level within one engine
  // step.
  engine.Step();
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(effect)), 0);
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(music)), audible);

  mixer->SetFloat("BGMVolume", AudioMixer::kSilentDb);
  mixer->SetFloat("SFXVolume", -10);
  engine.Step();
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(music)), 0);
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(effect)), audible);

  // A new play on a muted group starts silent.
  music.Play();
  // There is no engine step between the play and this check, so the play itself has to apply the
  // group's level.
  EXPECT_EQ(backend->Sound().ChannelVolume(Voice(music)), 0);
}

// Without a sound device the window plays silently after one warning line of its own; the sound
// libraries' complaints while probing (ALSA prints pages of them) never reach standard error.
TEST(NoSoundDeviceTest, OneWarningLineAndNothingElseOnStandardError) {
  // The first name fits no driver; whether the other two open depends on the machine, which is why
  // a run without warnings is accepted below.
  for (const char* driver : {"no-such-driver", "alsa", "pulseaudio"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Engine engine;
    std::vector<std::string> warnings, errors;
    engine.log().sink = [&](const Log::Line& line) {
      if (line.level == Log::Level::Warning) warnings.push_back(line.text);
      if (line.level == Log::Level::Error) errors.push_back(line.text);
    };
    window::WindowDef def;
    def.maxFrames = 2;
    double now = 0;
    // Each reading moves the clock by one sixtieth of a second, so the loop's progress does not
    // hang on real time.
    def.realSeconds = [&] { return now += 1.0 / 60.0; };
    ::testing::internal::CaptureStderr();
    const int code = window::RunWindowed(engine, def);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Put back before the checks, because a failing ASSERT leaves the test at once and later tests
    // in this process need the dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(code, 0) << driver;
    EXPECT_EQ(err, "") << driver;
    EXPECT_TRUE(errors.empty()) << driver;
    if (warnings.empty()) continue;  // this machine has that device after all
    ASSERT_EQ(warnings.size(), 1u) << driver;
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(warnings[0].rfind("no sound device (", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("); playing silently"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find('\n'), std::string::npos) << warnings[0];
  }
}
