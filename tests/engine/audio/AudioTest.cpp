/*
 * Tests audio sources and the mixer by stepping the engine and reading what a recording backend
 * received in place of a sound device. A source counts its own playing time in real seconds, and
 * the system ends a clip in the audio step of the frame where its length runs out. Play, Stop and
 * gain changes show up as events on the backend, in order. Frame counts in the checks assume 60
 * frames per second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Kept as a raw pointer because ownership moves to the audio system on the next line.
    device = backend.get();
    engine.System<AudioSystem>().SetBackend(std::move(backend));
  }
  AudioSource& MakeSource(AudioSourceDef def, const char* name = "SoundsManager") {
    return engine.ActiveScene().CreateObject(name).AddComponent<AudioSource>(std::move(def));
  }
  // Frames from Play until IsPlaying turns false.
  int FramesUntilEnd(AudioSource& source, int limit = 1000) {
    // Steps first and checks afterwards, so a clip that ends in the first step gives 1. The result
    // is -1 if the source is still playing after the limit, which stops a looping source from
    // hanging the test.
    for (int frames = 1; frames <= limit; ++frames) {
      engine.Step();
      if (!source.IsPlaying()) return frames;
    }
    return -1;
  }
  Engine engine;
  RecordingAudioBackend* device = nullptr;
};

TEST_F(AudioTest, ClipEndsExactlyAfterItsLengthOverPitchInRealTime) {
  struct Row {
    float length, pitch, timeScale;
    int frames;
  };
  // Expected frames are length / pitch x 60: 0.5 s at pitch 2 takes 15 frames, and 2 s at pitch
  // 1.2 takes 100. The time scale must have no effect, even at 0.
  const Row rows[] = {
      {0.5f, 1.0f, 1.0f, 30}, {0.5f, 2.0f, 1.0f, 15}, {0.5f, 0.5f, 1.0f, 60},
      {1.0f, 1.0f, 0.0f, 60},  // paused game: sound runs on real time
      {1.0f, 1.0f, 3.0f, 60},  // sped-up game: same
      {2.0f, 1.2f, 1.0f, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.length << " s at pitch " << r.pitch << ", time scale " << r.timeScale);
    AudioSourceDef def;
    def.clip = AudioClip::Create("sfx", r.length);
    def.pitch = r.pitch;
    AudioSource& source = MakeSource(def);
    // Set in each row, because the engine is shared by all rows and keeps the last value.
    engine.time().SetTimeScale(r.timeScale);
    source.Play();
    EXPECT_EQ(FramesUntilEnd(source), r.frames);
    EXPECT_EQ(source.Time(), 0.0f);
  }
}

TEST_F(AudioTest, PlayRestartsAPlayingSourceFromTheStart) {
  AudioSourceDef def;
  def.clip = AudioClip::Create("hit", 0.5f);
  AudioSource& source = MakeSource(def);
  source.Play();
  engine.StepFrames(20);
  EXPECT_NEAR(source.Time(), 20.0f / 60.0f, 1e-5f);
  source.Play();
  EXPECT_EQ(source.Time(), 0.0f);
  EXPECT_EQ(FramesUntilEnd(source), 30) << "a full clip length after the restart";
  EXPECT_EQ(source.PlayCount(), 2);
  EXPECT_EQ(device->Count(RecordingAudioBackend::Kind::Play), 2u);
  // The one Stop belongs to the play that the restart cut short. The second play ran out by
  // itself, and that sends no Stop.
  EXPECT_EQ(device->Count(RecordingAudioBackend::Kind::Stop), 1u);
}

TEST_F(AudioTest, LoopingSourceWrapsAndStopEndsIt) {
  AudioSourceDef def;
  def.clip = AudioClip::Create("music", 1.0f);
  def.loop = true;
  AudioSource& source = MakeSource(def);
  source.Play();
  // 150 frames are 2.5 s, so a 1 s clip has wrapped twice and stands at 0.5 s.
  engine.StepFrames(150);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_FALSE(device->events.empty());
  EXPECT_EQ(device->events.back().kind, RecordingAudioBackend::Kind::Stop);
  EXPECT_EQ(device->events.back().playback.source, source.Id());
}

TEST_F(AudioTest, PlaylistMovesOnWhenATrackEnds) {
  // The music manager's check: "not playing any more" means the next track.
  struct Playlist : Component {
    AudioSource* source = nullptr;
    std::vector<std::shared_ptr<const AudioClip>> tracks;
    std::vector<uint64_t> startedAt;
    size_t next = 0;
    void OnFrame() override {
      if (source->IsPlaying()) return;
      // next only ever grows, and the remainder turns it into a track index: with two tracks, 0,
      // 1, 2, 3 gives a, b, a, b. The clip must be set before Play, which starts whatever the
      // source holds.
      source->clip = tracks[next++ % tracks.size()];
      source->Play();
      startedAt.push_back(GetEngine().FrameCount());
    }
  };
  AudioSource& source = MakeSource({});
  auto& list = source.gameObject().AddComponent<Playlist>();
  // Source and tracks must be filled in before the first step, since OnFrame uses both without
  // checking them.
  list.source = &source;
  list.tracks = {AudioClip::Create("a", 1.0f), AudioClip::Create("b", 0.25f)};
  engine.StepFrames(200);
  // A track ends in the audio step of the frame its length runs out (1 s after frame 1 is frame 61);
  // the per-frame check sees that in the next frame.
  EXPECT_EQ(list.startedAt, (std::vector<uint64_t>{1, 62, 78, 139, 155}));
}

TEST_F(AudioTest, MixerParametersInDecibelsSetTheGroupsGain) {
  auto mixer = AudioMixer::Create("Main");
  auto bgm = mixer->AddGroup("BGM", "BGMVolume", -10);
  auto sfx = mixer->AddGroup("SFX", "SFXVolume", -10);
  float db = 0;
  EXPECT_TRUE(mixer->GetFloat("BGMVolume", db));
  EXPECT_EQ(db, -10.0f) << "defaults apply until someone sets the parameter";
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0)) << "not exposed";
  EXPECT_FALSE(mixer->GetFloat("MasterVolume", db));
  EXPECT_EQ(mixer->FindGroup("SFX"), sfx);

  // Decibels become a factor by 10^(dB / 20), so -10 dB gives 10^-0.5, about 0.316.
  EXPECT_NEAR(bgm->Gain(), std::pow(10.0f, -0.5f), 1e-6f);
  EXPECT_TRUE(mixer->SetFloat("SFXVolume", -80));
  EXPECT_EQ(sfx->Gain(), 0.0f) << "-80 dB is silence";
  EXPECT_TRUE(mixer->SetFloat("SFXVolume", 0));
  EXPECT_EQ(sfx->Gain(), 1.0f);
  EXPECT_NEAR(AudioMixer::LinearToDb(AudioMixer::DbToLinear(-10)), -10.0f, 1e-4f);

  AudioSourceDef def;
  def.clip = AudioClip::Create("coin", 1.0f);
  def.volume = 0.5f;
  def.output = sfx;
  AudioSource& source = MakeSource(def);
  source.Play();
  EXPECT_EQ(device->events.back().playback.group, "SFX");
  // The gain sent is the source's volume times the group's gain, here 0.5 x 1 at 0 dB.
  EXPECT_EQ(device->events.back().playback.gain, 0.5f);
  mixer->SetFloat("SFXVolume", -80);
  // A mixer change reaches a playing source in the next audio step, as an Update and not as a new
  // Play.
  engine.Step();
  EXPECT_EQ(source.EffectiveGain(), 0.0f);
  ASSERT_EQ(device->events.back().kind, RecordingAudioBackend::Kind::Update);
  EXPECT_EQ(device->events.back().playback.gain, 0.0f);
  EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
  // Clearing brings back the group's default of -10 dB. The 1 passed here is only a fallback for
  // an unknown parameter.
  EXPECT_EQ(mixer->GetFloatOr("SFXVolume", 1), -10.0f);
}

TEST_F(AudioTest, SwitchedOffSourcesStopAndRefuseToPlay) {
  AudioSourceDef def;
  def.clip = AudioClip::Create("loop", 1.0f);
  def.loop = true;
  AudioSource& source = MakeSource(def);
  source.Play();
  engine.StepFrames(5);
  // Switching the object off stops the sound at once, with no frame stepped in between. A later
  // Play is refused and logged.
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device->events.back().kind, RecordingAudioBackend::Kind::Stop);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(engine.log().Contains("Cannot play a disabled audio source"));

  AudioSource& silent = MakeSource({}, "NoClip");
  silent.Play();
  EXPECT_FALSE(silent.IsPlaying()) << "nothing to play";

  // MakeSource takes its def by value, so this one still holds the looping clip and only needs the
  // extra flag. Adding the component then starts it without a call to Play.
  def.playOnEnable = true;
  AudioSource& onEnable = MakeSource(def, "Ambience");
  EXPECT_TRUE(onEnable.IsPlaying());
  engine.Destroy(onEnable.gameObject());
  EXPECT_EQ(device->events.back().kind, RecordingAudioBackend::Kind::Stop) << "the device is told when it goes";
  // Runs on for two frames to see that the audio step copes with the destroyed source.
  engine.StepFrames(2);
}

}  // namespace
