#pragma once
#include <vector>

#include "core/SoundsManager.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"

// The designer's sound lists (data/sounds.json): the music playlist in order and the effects.
class SOSoundLibrary : public engine::Asset {
 public:
  std::vector<Sound> bgmSounds;
  std::vector<Sound> sfxSounds;

  static constexpr const char* kAssetId = "Sounds";
};

// Reads the lists into the registry as the SOSoundLibrary "Sounds". Throws engine::DataError on a
// broken field (a length or volume that is not a number, a pitch range that runs backwards).
void LoadSoundLibrary(engine::AssetRegistry& assets, const engine::DataFile& file);
