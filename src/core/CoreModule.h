#pragma once
#include "engine/core/Engine.h"

// The shared frame's events (messages, reward toasts, the mute switches) and its data kind
// ("sounds"). Called by the composition root.
void RegisterCoreModule(engine::Engine& engine);
