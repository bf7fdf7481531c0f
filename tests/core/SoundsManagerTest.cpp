/*
 * Checks the music playlist, the named effects, the mute switches and the loading of the sound
 * lists without playing any real audio. A recording backend takes the place of the sound device,
 * and the tests read back the plays it was sent, filtered by mixer group. Music moves on only as
 * frames are stepped, while effects reach the backend as soon as PlaySound is called.
 * SoundsManager keeps one living instance, so a test that wants a second working manager must
 * destroy the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CoreModule.h"
#include "core/GameEvent.h"
#include "core/SharedFrameScene.h"
#include "core/SoundLibrary.h"
#include "core/SoundsManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "game/DataFixture.h"

using engine::Box;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// The default range of 1 to 1 leaves no room for variation, so such a sound plays at its normal
// pitch and ends after exactly its length. The clip gets the prefix "clip_", which keeps clip
// names apart from the sound names that PlaySound looks up.
Sound MakeSound(const std::string& name, float length, float low = 1.0f, float high = 1.0f) {
  Sound s;
  s.name = name;
  s.clip = engine::AudioClip::Create("clip_" + name, length);
  s.pitchLow = low;
  s.pitchHigh = high;
  return s;
}

class SoundsManagerTest : public ::testing::Test {
 protected:
  SoundsManagerTest() {
    RegisterCoreModule(engine);
    auto recording = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move, because the audio system owns the backend
    // afterwards. It stays usable as long as the system keeps that backend.
    backend = recording.get();
    engine.System<engine::AudioSystem>().SetBackend(std::move(recording));
  }

  // Both groups start at -10 dB, and each has its own exposed parameter, so music and effects can
  // be silenced separately.
  SoundsManager::Def MakeDef(std::vector<Sound> music, std::vector<Sound> effects = {}) {
    SoundsManager::Def def;
    def.bgmMixerGroup = mixer->AddGroup("BGM", "BGMVolume", -10.0f);
    def.sfxMixerGroup = mixer->AddGroup("SFX", "SFXVolume", -10.0f);
    def.bgmSounds = std::move(music);
    def.sfxSounds = std::move(effects);
    return def;
  }
  SoundsManager& Make(SoundsManager::Def def) {
    return engine.ActiveScene().CreateObject("SoundsManager").AddComponent<SoundsManager>(std::move(def));
  }
  // Clip names of the plays sent to the device for one output group, in order.
  std::vector<std::string> Played(const std::string& group) const {
    std::vector<std::string> out;
    // Keeps only Play events of the wanted group. Stop and Update events would otherwise mix into
    // the order that the tests compare.
    for (const auto& e : backend->events)
      if (e.kind == Kind::Play && e.playback.group == group) out.push_back(e.playback.clip->name);
    return out;
  }
  float Db(const char* parameter) const { return mixer->GetFloatOr(parameter, 999.0f); }

  engine::Engine engine;
  engine::RecordingAudioBackend* backend = nullptr;
  std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create();
};

TEST_F(SoundsManagerTest, ThePlaylistStartsAtTheSecondTrackAndWraps) {
  SoundsManager& sounds = Make(MakeDef({MakeSound("A", 0.5f), MakeSound("B", 0.25f), MakeSound("C", 1.0f)}));
  // The six lengths add up to 3.5 s. The extra 0.1 s is six frames, slack for the change from one
  // track to the next, and the sixth play begins once the first five, 3.0 s in all, have run.
  engine.StepSeconds(0.25f + 1.0f + 0.5f + 0.25f + 1.0f + 0.5f + 0.1f);
  EXPECT_EQ(Played("BGM"), (std::vector<std::string>{"clip_B", "clip_C", "clip_A", "clip_B", "clip_C", "clip_A"}));
  // Index 0 is track A, the sixth play: the index points at the current track, not at the next
  // one.
  EXPECT_EQ(sounds.currBGMIndex, 0);
  for (const Sound& track : sounds.bgmSounds) EXPECT_FALSE(track.source->loop) << "a track ends, the list moves on";
}

TEST_F(SoundsManagerTest, ASingleTrackRepeatsAndAnEmptyListPlaysNothing) {
  SoundsManager& single = Make(MakeDef({MakeSound("Only", 0.5f)}));
  // With a 0.5 s track, plays begin at about 0, 0.5, 1.0 and 1.5 s, so 1.6 s holds four of them.
  engine.StepSeconds(1.6f);
  EXPECT_EQ(Played("BGM"), (std::vector<std::string>{"clip_Only", "clip_Only", "clip_Only", "clip_Only"}));
  // The first manager has to be gone before the next is made, because a later manager removes
  // itself while an earlier one lives. Clearing the events afterwards leaves only what the empty
  // manager plays.
  engine.Destroy(single.gameObject());
  engine.Step();

  backend->events.clear();
  SoundsManager& empty = Make(MakeDef({}, {MakeSound("Click", 0.1f)}));
  engine.StepFrames(120);
  // Asks for music directly as well, so the empty list is tried both by the running frames and by
  // an explicit call.
  empty.PlayMusic();
  EXPECT_TRUE(Played("BGM").empty());
  EXPECT_FALSE(empty.currBGMSource);
  empty.PlaySound("Click");
  EXPECT_EQ(Played("SFX"), (std::vector<std::string>{"clip_Click"})) << "effects still work";
}

TEST_F(SoundsManagerTest, EffectsPlayByExactNameWithAFreshPitchFromTheirRangeEachTime) {
  // The second "Click" has a fixed pitch of 2.0, outside the 0.9 to 1.1 of the first, so picking
  // the wrong one would also fail the pitch checks.
  SoundsManager& sounds = Make(MakeDef(
      {}, {MakeSound("Click", 0.2f, 0.9f, 1.1f), MakeSound("Click", 0.2f, 2.0f, 2.0f), MakeSound("Hit", 0.2f)}));
  engine.Step();
  sounds.PlaySound("click");
  sounds.PlaySound("Nothing");
  EXPECT_TRUE(Played("SFX").empty()) << "names are case-sensitive; an unknown name plays nothing";

  std::set<float> pitches;
  // No frame is stepped inside the loop, so from the second round on the effect is still playing
  // when it is asked for again.
  for (int i = 0; i < 200; ++i) {
    sounds.PlaySound("Click");
    const engine::AudioPlayback& p = backend->events.back().playback;
    ASSERT_EQ(backend->events.back().kind, Kind::Play) << "an effect already playing starts again";
    EXPECT_EQ(p.source, sounds.sfxSounds[0].source->Id()) << "the first sound of that name";
    EXPECT_GE(p.pitch, 0.9f);
    EXPECT_LE(p.pitch, 1.1f);
    pitches.insert(p.pitch);
  }
  // The bound stays below 200 because random draws may repeat a value.
  EXPECT_GT(pitches.size(), 150u) << "each play draws a new pitch";
  EXPECT_EQ(sounds.sfxSounds[0].source->PlayCount(), 200);
}

TEST_F(SoundsManagerTest, MuteSwitchesSetTheMixerToMinus10OrMinus80AndIgnoreOtherPayloads) {
  BuildSoundsManager(engine.ActiveScene());
  SoundsManager* sounds = SoundsManager::instance.Get();
  ASSERT_TRUE(sounds);
  // The mixer is reached through the manager's own group, since BuildSoundsManager is not given
  // the fixture's mixer.
  auto music = sounds->bgmMixerGroup->Mixer();
  auto sfx = GameEvent::Get(engine, kSFXMuteEvent);
  auto bgm = GameEvent::Get(engine, kBGMMuteEvent);

  // The payload says whether sound is on, despite the event's name: false drops the parameter to
  // -80 dB and true puts it back to -10 dB.
  sfx->Fire(Box(false));
  EXPECT_EQ(music->GetFloatOr("SFXVolume", 0), -80.0f);
  EXPECT_EQ(music->GetFloatOr("BGMVolume", 0), -10.0f) << "each switch has its own parameter";
  sfx->Fire(Box(true));
  EXPECT_EQ(music->GetFloatOr("SFXVolume", 0), -10.0f);
  bgm->Fire(Box(false));
  EXPECT_EQ(music->GetFloatOr("BGMVolume", 0), -80.0f);
  // Music is off and effects are on at this point, so a wrong payload read as true would raise the
  // music, and one read as false would silence the effects. Box() is the empty payload.
  for (const Box& wrong : {Box("true"), Box(1), Box(1.0f), Box()}) {
    bgm->Fire(wrong);
    sfx->Fire(wrong);
  }
  EXPECT_EQ(music->GetFloatOr("BGMVolume", 0), -80.0f);
  EXPECT_EQ(music->GetFloatOr("SFXVolume", 0), -10.0f);
  EXPECT_EQ(sounds->bgmMixerGroup->Gain(), 0.0f);
}

TEST_F(SoundsManagerTest, ALaterManagerRemovesItselfAndTheMusicGoesOn) {
  engine.RegisterScene("First", [this](engine::Scene& s) {
    s.CreateObject("SoundsManager").AddComponent<SoundsManager>(MakeDef({MakeSound("A", 5), MakeSound("B", 5)}));
  });
  engine.RegisterScene("Later", [this](engine::Scene& s) {
    s.CreateObject("SoundsManager").AddComponent<SoundsManager>(MakeDef({MakeSound("X", 5), MakeSound("Y", 5)}));
  });
  engine.LoadSceneNow("First");
  engine.StepFrames(30);
  SoundsManager* first = SoundsManager::instance.Get();
  ASSERT_TRUE(first);
  // Holds the playback position after the first 30 frames, not a start time. A larger position
  // later on shows that the same play went on through the scene load.
  const double startedAt = first->currBGMSource->Time();
  engine.LoadSceneNow("Later");
  engine.StepFrames(30);
  EXPECT_EQ(SoundsManager::instance.Get(), first);
  // All tracks last 5 s and only 60 frames (1 s) are stepped, so no track can end and the single
  // play of B is all there should be.
  EXPECT_EQ(Played("BGM"), (std::vector<std::string>{"clip_B"})) << "no second playlist, no restart";
  EXPECT_GT(first->currBGMSource->Time(), startedAt);
  EXPECT_TRUE(engine.ActiveScene().FindComponents<engine::AudioSource>(true).empty())
      << "the later copy added no sources";
  EXPECT_EQ(engine.PersistentScene().FindComponents<SoundsManager>(true).size(), 1u);
}

TEST(SoundLibraryTest, TheShippedListsLoadAndABrokenSoundNamesItsField) {
  engine::AssetRegistry assets;
  LoadSoundLibrary(assets, engine::DataFile::Load(engine::DataDirectory(), "sounds.json"));
  auto library = assets.Find<SOSoundLibrary>(SOSoundLibrary::kAssetId);
  ASSERT_TRUE(library);
  EXPECT_GE(library->bgmSounds.size(), 2u);
  // PlaySound ignores a name it does not know, so a renamed entry in the data would only be
  // noticed as silence. This check makes it fail here.
  for (const char* used : {"Click", "Start", "GameOver", "Reward"}) {
    const bool found = std::any_of(library->sfxSounds.begin(), library->sfxSounds.end(),
                                   [&](const Sound& s) { return s.name == used; });
    EXPECT_TRUE(found) << used << " is played by a screen";
  }

  const char* broken[][2] = {
      {R"({"bgmSounds": [{"name": "A", "clip": "bgm_a", "length": 0}], "sfxSounds": []})",
       "data/sounds.json: /bgmSounds/0/length: expected a length in seconds above 0"},
      {R"({"bgmSounds": [], "sfxSounds": [{"name": "A", "clip": "a", "length": 1, "pitchLow": 1.2, "pitchHigh": 0.8}]})",
       "data/sounds.json: /sfxSounds/0: expected pitchLow above 0 and not above pitchHigh"},
      {R"({"bgmSounds": []})", "data/sounds.json: (root): missing field \"sfxSounds\""},
  };
  for (const auto& [text, message] : broken) {
    const std::string line = data_fixture::LoadError(
        [&] { LoadSoundLibrary(assets, engine::DataFile::FromText("sounds.json", text)); }, text);
    // rfind with position 0 can match only at the start, so this is a prefix test: the line may go
    // on after the expected message.
    EXPECT_EQ(line.rfind(message, 0), 0u) << line;
  }
}

}  // namespace
