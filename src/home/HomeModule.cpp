#include "home/HomeModule.h"

#include "home/InterimHomeScene.h"

void RegisterHomeModule(engine::Engine& engine) { RegisterInterimHomeScene(engine); }
