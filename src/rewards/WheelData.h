#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/WheelRank.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/DataFile.h"
#include "rewards/RarityWeight.h"
#include "rewards/SOPlayerReward.h"

inline constexpr const char* kWheelDataFile = "wheel.json";
inline constexpr const char* kMarketDataFile = "market.json";

// The chance wheel's designer data: its sectors in wheel order and the rank weights.
class ChanceWheelData : public engine::Asset {
 public:
  static constexpr const char* kId = "wheel";
  struct Slot {
    std::shared_ptr<SOPlayerReward> reward;
    WheelRank rank = WheelRank::Common;
  };
  float spinDuration = 3;
  float extraSpins = 5;
  std::vector<Slot> wheelSlots;
  std::vector<RarityWeight> rarityWeights;
};

// The gem market's designer data: labelled sets of items, each a price and its rewards.
class MarketData : public engine::Asset {
 public:
  static constexpr const char* kId = "market";
  struct Item {
    int gemCost = 0;
    std::vector<std::shared_ptr<SOPlayerReward>> rewards;
  };
  struct Set {
    std::string marketLabelString;
    std::vector<Item> items;
  };
  std::vector<Set> allMarketSets;
};

// Both read after the rewards, whose ids they name.
void LoadWheelData(engine::AssetRegistry& assets, const engine::DataFile& file);
void LoadMarketData(engine::AssetRegistry& assets, const engine::DataFile& file);
