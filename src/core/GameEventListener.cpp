/*
 * Joins an event's list while the component is active and forwards payloads to the wired
 * responses.
 */
#include "core/GameEventListener.h"

void GameEventListener::OnEventFired(const engine::Box& data) { response.Invoke(data); }

void GameEventListener::SetGameEvent(std::shared_ptr<GameEvent> event) {
  // Must precede the assignment: afterwards the old event is out of reach and would keep this
  // listener.
  if (active_ && gameEvent) gameEvent->UnregisterListener(this);
  gameEvent = std::move(event);
  if (active_ && gameEvent) gameEvent->RegisterListener(this);
}

void GameEventListener::OnEnable() {
  // Set even without an event, so that a later SetGameEvent registers at once.
  active_ = true;
  if (gameEvent) gameEvent->RegisterListener(this);
}

void GameEventListener::OnDisable() {
  active_ = false;
  if (gameEvent) gameEvent->UnregisterListener(this);
}
