#pragma once
#include "engine/core/TemplateRegistry.h"

// An object template: builds one object (with its children) in a scene and returns its root. Copies
// are made with engine::Engine::Instantiate; templates named in data are registered by id in
// engine::TemplateRegistry.
using ObjectTemplate = engine::ObjectTemplate;
