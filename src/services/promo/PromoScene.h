#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class UIAdUpgradeManager;

// The filming kit over a run scene: "PromoCursor" (the pointer), "PromoInput" (C adds coins, B
// lowers "PromoCanvas/BossHP"), the coin label "PromoCanvas/Coins" and the mock upgrade panel
// "PromoUpgradeCanvas/Panel/UpgradeBtn" ("Level", "Cost"), which closes itself after 3 s.
UIAdUpgradeManager& PlacePromoKit(engine::Scene& scene);

// "PromoScene": a run with the filming kit.
void RegisterPromoScene(engine::Engine& engine);
