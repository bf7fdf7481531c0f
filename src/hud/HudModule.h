#pragma once
#include "engine/core/Engine.h"

// The run screens' events and the run scenes ("GameplayScene", "TutorialScene1", "TutorialScene2"):
// the battle with the screens over it. Called by the composition root.
void RegisterHudModule(engine::Engine& engine);
