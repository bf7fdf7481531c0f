#pragma once
// Small upgrade data sets built in code for the model and run-stat tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "progression/SOResearch.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/SOUpgradeTier.h"
#include "progression/SOUpgrades.h"
#include "progression/UpgradeDataLoader.h"

namespace upgrade_test {

inline std::shared_ptr<SOUpgrades> MakeUpgrade(std::string id, float baseValue = 10.0f, float increasePerLvl = 2.0f) {
  auto upgrade = std::make_shared<SOUpgrades>();
  upgrade->id = id;
  upgrade->upgradeID = std::move(id);
  upgrade->upgradeName = "Upgrade " + upgrade->upgradeID;
  upgrade->baseValue = baseValue;
  upgrade->increasePerLvl = increasePerLvl;
  upgrade->baseLevel = 1;
  upgrade->baseUpgradeCost = 10;
  upgrade->costRateOfGrowth = 2.0f;
  upgrade->baseRubyUpgradeCost = 100;
  upgrade->rubyUpgradeCostAddition = 50;
  upgrade->rubyRateOfGrowth = 2.0f;
  upgrade->discountResearch = std::make_shared<SOResearch>();
  return upgrade;
}

inline std::shared_ptr<SOResearch> MakeResearch(float baseValue, float additionPerLevel = 0.0f,
                                                BuffType type = BuffType::Multiply, int level = 0) {
  auto research = std::make_shared<SOResearch>();
  research->baseValue = baseValue;
  research->additionPerLevel = additionPerLevel;
  research->buffType = type;
  research->level = level;
  return research;
}

inline std::shared_ptr<SOUpgradeTier> MakeTier(std::string name, int rubyCost,
                                               std::vector<std::shared_ptr<SOUpgrades>> upgrades) {
  auto tier = std::make_shared<SOUpgradeTier>();
  tier->id = name;
  tier->tierName = std::move(name);
  tier->rubyCost = rubyCost;
  tier->allUpgrades = std::move(upgrades);
  return tier;
}

// All 38 ids, one tier per id in its own column, upgrade i (0-based in id order) valued
// (i + 1) + 0.5 x level, base level 1, so every slot reads a different number.
inline std::shared_ptr<SOUpgradeDatabase> MakeFullDatabase() {
  auto database = std::make_shared<SOUpgradeDatabase>();
  database->id = SOUpgradeDatabase::kAssetId;
  const auto& ids = RequiredUpgradeIDs();
  for (size_t i = 0; i < ids.size(); ++i) {
    auto upgrade = MakeUpgrade(ids[i], static_cast<float>(i + 1), 0.5f);
    auto tier = MakeTier("Tier " + ids[i], 0, {upgrade});
    auto& column = ids[i].starts_with("OFF")   ? database->allOffenseUpgradeTiers
                   : ids[i].starts_with("DEF") ? database->allDefenseUpgradeTiers
                                               : database->allUtilityUpgradeTiers;
    column.push_back(tier);
  }
  return database;
}

// The value MakeFullDatabase gives upgrade `id` at `level`.
inline float FullDatabaseValue(const std::string& id, int level) {
  const auto& ids = RequiredUpgradeIDs();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return level == 0 ? 0.0f : static_cast<float>(i + 1) + 0.5f * static_cast<float>(level);
  return -1.0f;
}

// A profile root with its permanent upgrade records, as the loading scene makes it.
inline PlayerUpgradesManager& MakeProfile(engine::Engine& engine, std::shared_ptr<SOUpgradeDatabase> database) {
  auto& root = engine.ActiveScene().CreateObject("PlayerManager");
  auto& player = root.AddComponent<PlayerManager>();
  auto& upgrades = root.AddComponent<PlayerUpgradesManager>(PlayerUpgradesManager::Def{std::move(database)});
  player.playerUpgradesManager = &upgrades;
  return upgrades;
}

}  // namespace upgrade_test
