/*
 * Declares the run screens' events first, then registers the gameplay and tutorial scenes, whose
 * builders look up several of them by name.
 */
#include "hud/HudModule.h"

#include "core/GameEvent.h"
#include "hud/RunEndScene.h"

void RegisterHudModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onEndRound", "onShowFollowCamera", "on2xRubyAdBuff", "onTempDoubleSpeed",
                              "onPlayerCoinRemove", "onUpgradeLevel", "onUpgradeInfoShow"});
  RegisterGameplayScene(engine);
  RegisterTutorialScenes(engine);
}
