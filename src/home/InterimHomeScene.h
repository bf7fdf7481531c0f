#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

class UIInterimHomeManager;

// "HomeScene" until the home hub replaces it: "HomeCanvas" with the wallet row ("TopRow/Rubies",
// "TopRow/Gems", "TopRow/Cores"), the run count and best stage, and "HomeCanvas/StartBtn".
UIInterimHomeManager& BuildInterimHomeScene(engine::Scene& scene);
void RegisterInterimHomeScene(engine::Engine& engine);
