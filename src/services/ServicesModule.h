#pragma once
#include "engine/core/Engine.h"

// Ads, reward offers, the shop's free gems, the offerwall and attribution.
void RegisterServicesModule(engine::Engine& engine);
