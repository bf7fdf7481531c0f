#pragma once
#include <memory>

#include "core/CustomGameEvent.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"

// Scene component bound to one event: registered exactly while active, it passes each payload
// unchanged to its response list.
class GameEventListener : public engine::Component {
 public:
  std::shared_ptr<GameEvent> gameEvent;  // may be empty: then it never registers
  CustomGameEvent response;

  void OnEventFired(const engine::Box& data);

  // Binds to another event (or none). While active it leaves the old event and joins the new one
  // at the end of its list, so code can rebind a live listener.
  void SetGameEvent(std::shared_ptr<GameEvent> event);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool active_ = false;
};
