#pragma once
#include <string>
#include <utility>

// An upgrade id with a value. Kept for the data's shape; nothing creates or reads it yet.
struct UpgradeFinalStatData {
  std::string upgradeId;
  float finalStat = 0.0f;
  UpgradeFinalStatData(std::string upgradeId, float finalStat)
      : upgradeId(std::move(upgradeId)), finalStat(finalStat) {}
};
