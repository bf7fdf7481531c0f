/*
 * Declares the reward events that BuildProfileRoot later fetches by name for the wallet.
 */
#include "profile/ProfileModule.h"

#include "core/GameEvent.h"
#include "profile/ProfileRoot.h"

void RegisterProfileModule(engine::Engine& engine) {
  GameEvent::Declare(engine, {"onRubiesRewarded", "onGemsRewarded", "onCoresRewarded"});
  RegisterLoadScene(engine);
}
