#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The profile root object with its managers, in the order they must load. Every visit of
// "LoadScene" builds one; only the first is kept, later copies remove themselves at creation.
engine::GameObject& BuildProfileRoot(engine::Scene& scene);

// Registers "LoadScene", the first scene and the one every scene change passes through.
void RegisterLoadScene(engine::Engine& engine);
