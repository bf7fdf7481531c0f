#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// An object template: builds one object (with its children) in a scene and returns its root. Copies
// are made with engine::Engine::Instantiate.
using ObjectTemplate = std::function<engine::GameObject&(engine::Scene&)>;
