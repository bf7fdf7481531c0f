#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class LoadManager;

// Contents of "LoadScene": the objects kept for the whole run (the profile root, the sound player and
// the persistent canvas with the toasts; the copies of later visits discard themselves), and the
// loading screen ("LoadCanvas": bar "LoadCanvas/Bar", percentage "LoadCanvas/Percent") with its LoadManager.
LoadManager& BuildLoadScene(engine::Scene& scene);
