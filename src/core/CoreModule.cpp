/*
 * Declares the shared frame's events and hands the engine a loader that reads sounds.json from the
 * directory it is given.
 */
#include "core/CoreModule.h"

#include "core/GameEvent.h"
#include "core/SharedFrameScene.h"
#include "core/SoundLibrary.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataLoaders.h"

void RegisterCoreModule(engine::Engine& engine) {
  // Declare throws on a name already declared, so this runs once per engine.
  GameEvent::Declare(engine, {kMessageShowEvent, kRewardPopupEvent, kPrizeDisplayHoldEvent, kBGMMuteEvent, kSFXMuteEvent});
  engine::DataLoaders::Of(engine).Add({.kind = "sounds", .load = [](engine::AssetRegistry& assets, const std::string& dir) {
                                         LoadSoundLibrary(assets, engine::DataFile::Load(dir, "sounds.json"));
                                       }});
}
