#pragma once
#include <memory>
#include <string_view>
#include <type_traits>

#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "engine/core/GameObject.h"

// Scene wiring in one line: "this event -> that component's response".
//   Wire(host, GameEvent::Get("onStageNumIncreased"), &stageManager, &EnemyStageManager::SetCurrStageEnemyData);
//   Wire(host, "onTowerDeath", &gameOver, &UIGameOverScreen::SetScreen);
// Adds a GameEventListener to `host` bound to the event with that one response and returns it, so
// more responses can be added to the same listener:
//   Wire(...).response.Add(&other, &Other::Method);
// A listener registers when its host becomes active, and the event calls listeners in the order
// they registered. Outside a scene build that is the wiring order. Inside a build the hosts become
// active in their creation order, so a listener on an earlier-created host is called first whatever
// the wiring order; on one host the wiring order holds. Where the call order matters, wire onto one
// host, or onto hosts created in that order.
template <class T, class U>
requires std::is_base_of_v<U, T> GameEventListener& Wire(engine::GameObject& host, std::shared_ptr<GameEvent> event,
                                                         T* target, void (U::*response)(const engine::Box&)) {
  auto& listener = host.AddComponent<GameEventListener>();
  listener.response.Add(static_cast<U*>(target), response);
  listener.SetGameEvent(std::move(event));
  return listener;
}

// A response without parameters: the payload is ignored.
template <class T, class U>
requires std::is_base_of_v<U, T> GameEventListener& Wire(engine::GameObject& host, std::shared_ptr<GameEvent> event,
                                                         T* target, void (U::*response)()) {
  auto& listener = host.AddComponent<GameEventListener>();
  listener.response.Add(static_cast<U*>(target), response);
  listener.SetGameEvent(std::move(event));
  return listener;
}

// By event name, in the host's engine.
template <class T, class M>
GameEventListener& Wire(engine::GameObject& host, std::string_view eventName, T* target, M response) {
  return Wire(host, GameEvent::Get(host.GetEngine(), eventName), target, response);
}
