#pragma once
#include <cstdint>

// How a research value acts on an upgrade value (and how a research value is shown); also the kind
// of a card's stat buff.
enum class BuffType : int32_t {
  Multiply = 0,
  Addition = 1,
};

// How an upgrade or research value is shown.
enum class UpgradeDisplayType : int32_t {
  Decimal = 0,
  Percentage = 1,
};

// The workshop column an upgrade tier stands in.
enum class UpgradeType : int32_t {
  Offense = 0,
  Defense = 1,
  Utility = 2,
};
