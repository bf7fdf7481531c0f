#pragma once
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/AssetRegistry.h"
#include "engine/event/Box.h"

namespace engine {
class Engine;
}

class GameEventListener;

// A named event asset: one shared instance per name for the whole application run (kept in the
// engine's asset registry), so every sender and listener that names it meets on the same list.
// Names are declared once, by the module that owns the event, in its registration file; a name
// nobody declared is a mistake (a typo makes a second, silent event), so asking for one throws.
// Senders fire it with one boxed payload; the listeners registered now are called synchronously,
// in registration order.
class GameEvent : public engine::Asset {
 public:
  // The listeners registered now, in registration order. Change it only through Register/Unregister.
  std::vector<engine::Ref<GameEventListener>> listeners;

  // Calls every listener of a snapshot taken now; destroyed listeners are skipped and pruned.
  // Re-entrant: a response may fire events and register or unregister listeners.
  void Fire(const engine::Box& data = {});
  // Appends the listener unless it is already registered.
  void RegisterListener(GameEventListener* listener);
  // Removes the listener if it is registered.
  void UnregisterListener(GameEventListener* listener);

  // Declares events by name in that engine. Throws std::logic_error naming the event when a name
  // is empty or already declared (two modules cannot both own one event).
  static void Declare(engine::Engine& engine, std::initializer_list<std::string_view> names);
  static bool IsDeclared(engine::Engine& engine, std::string_view name);
  // The declared event of that name in the current engine; throws UndeclaredEventError naming it.
  static std::shared_ptr<GameEvent> Get(std::string_view name);
  static std::shared_ptr<GameEvent> Get(engine::Engine& engine, std::string_view name);
};

struct UndeclaredEventError : std::logic_error {
  using std::logic_error::logic_error;
};

// Fires `event` if the field is set; an unset event field swallows the firing like an unheard event.
inline void FireEvent(const std::shared_ptr<GameEvent>& event, const engine::Box& data = {}) {
  if (event) event->Fire(data);
}
