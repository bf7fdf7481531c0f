#pragma once

// A stage of a block with extra multipliers (each acts as at least 0.1).
struct SpecialStageNum {
  int stageNum = 0;  // absolute stage number
  float dmgMultiplier = 1.0f;
  float hpMultiplier = 1.0f;
};
