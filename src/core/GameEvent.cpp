#include "core/GameEvent.h"

#include <algorithm>

#include "core/GameEventListener.h"
#include "engine/core/Engine.h"

void GameEvent::Fire(const engine::Box& data) {
  const std::vector<engine::Ref<GameEventListener>> snapshot = listeners;
  for (const auto& entry : snapshot) {
    if (GameEventListener* listener = entry.Get()) {
      listener->OnEventFired(data);
    } else {
      // Gone without unregistering: drop its first entry from the live list.
      auto it = std::find(listeners.begin(), listeners.end(), entry);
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

std::shared_ptr<GameEvent> GameEvent::Get(engine::Engine& engine, std::string_view name) {
  return engine.assets().GetOrCreate<GameEvent>(name);
}
