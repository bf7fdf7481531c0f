#pragma once
#include "battle/CharacterInventory.h"
#include "hud/RunScreenScene.h"

class UITimescaleChanger;
class UIGameplayManager;

struct RunOfferObjects {
  engine::Ref<UITimescaleChanger> speed;
  engine::Ref<UIGameplayManager> offers;
};

// The run screen's speed control "RunCanvas/RunScreen/SpeedControl" ("SlowerBtn", "SpeedText",
// "FasterBtn", "PauseBtn") and its reward offers "RunCanvas/RunScreen/Offers" ("RubyOfferBtn",
// "SpeedOfferBtn"; hidden until the rotation shows one).
RunOfferObjects PlaceRunOffers(engine::Scene& scene, const RunScreenObjects& runScreen, CharacterInventory& inventory);
