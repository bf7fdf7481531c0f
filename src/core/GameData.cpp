/*
 * Fills the asset registry from the designer files and registers the scenes. The two functions
 * share nothing but the engine, and a failing file ends the load with the earlier files' assets
 * already added.
 */
#include "core/GameData.h"

#include <string>

#include "battle/GameplayScene.h"
#include "battle/SOStageData.h"
#include "core/SoundLibrary.h"
#include "engine/data/DataFile.h"
#include "home/InterimHomeScene.h"
#include "hud/RunEndScene.h"
#include "profile/ProfileRoot.h"
#include "progression/UpgradeDataLoader.h"
#include "ultra/UltraWeaponDataLoader.h"

void LoadGameData(engine::Engine& engine) {
  const std::string dir = engine::DataDirectory();
  LoadStageTables(engine.assets(), engine::DataFile::Load(dir, "stages.json"));
  // Checked straight after the stage tables are read, so a missing main table stops the load with
  // a message naming its id.
  if (!engine.assets().Find<SOStageData>(kMainStageTableID))
    throw engine::DataError(std::string("data/stages.json: /stageTables: expected a table with stageID \"") +
                            kMainStageTableID + "\"");
  LoadUpgradeData(engine.assets(), dir);
  LoadUltraWeaponData(engine.assets(), dir);
  LoadSoundLibrary(engine.assets(), engine::DataFile::Load(dir, "sounds.json"));
}

void RegisterGameScenes(engine::Engine& engine) {
  RegisterLoadScene(engine);
  RegisterInterimHomeScene(engine);
  RegisterGameplayScene(engine);
  RegisterTutorialScenes(engine);
}
