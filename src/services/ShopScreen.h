#pragma once
#include "engine/core/GameObject.h"
#include "services/UIShopManager.h"

// Places the shop under its hub screen node: "DailyGems" with "DailyGemAdBtn" (its dot "Dot") and
// "Offerwall" with "OfferwallBtn".
UIShopManager& PlaceShopScreen(engine::GameObject& screen);
