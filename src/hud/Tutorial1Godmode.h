#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CharacterDefense;

// The first tutorial's guard: the tower is healed by 100 every frame through stage 9, so a new
// player's first run cannot end early; from stage 10 on it does nothing.
class Tutorial1Godmode : public engine::Component {
 public:
  engine::Ref<CharacterDefense> characterDefense;

  static constexpr int kLastGuardedStage = 9;
  static constexpr float kHealPerFrame = 100.0f;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
