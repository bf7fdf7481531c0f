#pragma once
#include "core/WheelRank.h"

// One entry of the wheel's rank weights: how likely a spin lands on that rank.
struct RarityWeight {
  WheelRank rank = WheelRank::Common;
  float weight = 0;
};
