#include "hud/HudModule.h"

#include "core/GameEvent.h"
#include "hud/RunEndScene.h"

void RegisterHudModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onEndRound"});
  RegisterGameplayScene(engine);
  RegisterTutorialScenes(engine);
}
