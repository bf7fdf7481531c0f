#include "home/HomeModule.h"

#include "home/HomeScene.h"

void RegisterHomeModule(engine::Engine& engine) { RegisterHomeScene(engine); }
