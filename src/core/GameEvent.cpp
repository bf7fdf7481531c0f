/*
 * Keeps named events in the engine's asset registry and delivers a boxed payload to their
 * listeners. Declare creates the event, Get finds it for senders and listeners, and Fire walks a
 * copy of the list that Register and Unregister edit. The list holds references, not owners, so a
 * listener can vanish while still listed.
 */
#include "core/GameEvent.h"

#include <algorithm>
#include <string>

#include "core/GameEventListener.h"
#include "engine/core/Engine.h"
#include "engine/event/Snapshot.h"

void GameEvent::Fire(const engine::Box& data) {
  if (listeners.empty()) return;
  // Responses may change the live list during the loop. A listener added by a response waits for
  // the next Fire; one removed by a response is still called in this pass if it exists.
  const engine::Snapshot<engine::Ref<GameEventListener>> snapshot(listeners);
  for (size_t i = 0; i < snapshot.size(); ++i) {
    const engine::Ref<GameEventListener> entry = snapshot[i];
    if (GameEventListener* listener = entry.Get()) {
      listener->OnEventFired(data);
    } else {
      // Gone without unregistering: drop its first entry from the live list.
      auto it = std::find(listeners.begin(), listeners.end(), entry);
      // A response or a nested Fire may have removed the entry already, so finding nothing is
      // normal.
      if (it != listeners.end()) listeners.erase(it);
    }
  }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
  if (!listener) return;
  const engine::Ref<GameEventListener> ref(listener);
  if (std::find(listeners.begin(), listeners.end(), ref) != listeners.end()) return;
  listeners.push_back(ref);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
  if (!listener) return;
  const engine::Ref<GameEventListener> ref(listener);
  auto it = std::find(listeners.begin(), listeners.end(), ref);
  if (it != listeners.end()) listeners.erase(it);
}

std::shared_ptr<GameEvent> GameEvent::Get(std::string_view name) { return Get(engine::Engine::Current(), name); }

void GameEvent::Declare(engine::Engine& engine, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name.empty()) throw std::logic_error("event with an empty name");
    // Checked name by name, so a repeat inside one list throws too, and the names before it stay
    // declared.
    if (IsDeclared(engine, name)) throw std::logic_error("event \"" + std::string(name) + "\" is declared twice");
    engine.assets().GetOrCreate<GameEvent>(name);
  }
}

bool GameEvent::IsDeclared(engine::Engine& engine, std::string_view name) {
  return engine.assets().Find<GameEvent>(name) != nullptr;
}

std::shared_ptr<GameEvent> GameEvent::Get(engine::Engine& engine, std::string_view name) {
  if (auto event = engine.assets().Find<GameEvent>(name)) return event;
  throw UndeclaredEventError("undeclared event \"" + std::string(name) + "\"");
}
