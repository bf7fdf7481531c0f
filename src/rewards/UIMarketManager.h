#pragma once
#include <vector>

#include "core/UIWindow.h"
#include "engine/core/GameObject.h"
#include "rewards/UIMarketSet.h"

// The gem market: a full-screen window of labelled sets of items, each bought once a day with gems.
// Every set restocks at the first opening after 08:00 (the shop's daily boundary) that follows the
// last restock.
class UIMarketManager : public UIWindow {
 public:
  static constexpr const char* kLastRestockKey = "last-market-restock";
  static constexpr double kRestockHour = 8;

  std::vector<engine::Ref<UIMarketSet>> allMarketSets;

  void InitializeMarketSets();
  // Resets every initialised set when an 08:00 has passed since the last restock (or none was ever
  // made), and saves the moment, in one batch. True when it restocked.
  bool RestockIfDue();
  // Opening shows every item's current bought state, restocked when due.
  void OpenWindow() override;
};
