#pragma once
#include "engine/event/Box.h"
#include "engine/event/ResponseList.h"

// The wired response list of a GameEventListener: methods taking the boxed payload, or methods
// without parameters (called without it), in wiring order.
class CustomGameEvent : public engine::ResponseList<const engine::Box&> {};
