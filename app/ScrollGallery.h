#pragma once
#include "engine/core/Engine.h"

// A developer screen, outside the game's scene flow: a long scroll list of rows with buttons, to
// see and test scrolling and clipping ("scene ScrollGallery" in a UI script).
void RegisterScrollGallery(engine::Engine& engine);
