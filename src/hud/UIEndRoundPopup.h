#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "core/UIWindow.h"

// A run-scene window whose button ends the round by firing onEndRound (no payload). What opens it
// and what answers the event are scene data; the battle scenes place none yet.
class UIEndRoundPopup : public UIWindow {
 public:
  std::shared_ptr<GameEvent> onEndRound;

  void EndRound();
};
