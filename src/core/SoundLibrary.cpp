/*
 * Turns the two lists of the sound file into Sound entries and registers them as one library
 * asset. A missing volume or pitch gets a default, and a value out of range fails on its own data
 * node.
 */
#include "core/SoundLibrary.h"

#include <memory>

namespace {

std::vector<Sound> ReadSounds(const engine::DataNode& list) {
  std::vector<Sound> sounds;
  for (const engine::DataNode& node : list.Items()) {
    Sound sound;
    sound.name = node["name"].String();
    const float length = node["length"].Float();
    // Written as a negated comparison so that NaN fails too; the checks below do the same.
    if (!(length > 0.0f)) node["length"].Fail("a length in seconds above 0");
    sound.clip = engine::AudioClip::Create(node["clip"].String(), length);
    sound.volume = node.Get("volume", 1.0f);
    if (!(sound.volume >= 0.0f && sound.volume <= 1.0f)) node["volume"].Fail("a volume from 0 to 1");
    sound.pitch = node.Get("pitch", 1.0f);
    // Both limits default to the pitch, so pitch 1.2 alone gives the range 1.2 to 1.2 and no
    // variation. With pitchHigh 1.1 added, the low limit stays 1.2 and the entry fails.
    sound.pitchLow = node.Get("pitchLow", sound.pitch);
    sound.pitchHigh = node.Get("pitchHigh", sound.pitch);
    if (!(sound.pitchLow > 0.0f && sound.pitchLow <= sound.pitchHigh))
      node.Fail("pitchLow above 0 and not above pitchHigh");
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

}  // namespace

void LoadSoundLibrary(engine::AssetRegistry& assets, const engine::DataFile& file) {
  auto library = std::make_shared<SOSoundLibrary>();
  library->id = SOSoundLibrary::kAssetId;
  const engine::DataNode root = file.Root();
  library->bgmSounds = ReadSounds(root["bgmSounds"]);
  library->sfxSounds = ReadSounds(root["sfxSounds"]);
  // Added after both lists are read, so a broken entry leaves no half-filled library behind.
  assets.Add(library);
}
