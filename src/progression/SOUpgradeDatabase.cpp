/*
 * Walks the three upgrade columns to find upgrades and tiers and to load the tiers' unlock flags.
 * An upgrade is found by the token in its id, which narrows the search to one column, while a tier
 * is found by name across all three. LoadAllTiers has to run before IsTierUnlocked reflects the
 * save; until then the flags hold the data's values.
 */
#include "progression/SOUpgradeDatabase.h"

#include "engine/core/Engine.h"

std::vector<std::shared_ptr<SOUpgrades>> SOUpgradeDatabase::GetAllUpgrades() const {
  std::vector<std::shared_ptr<SOUpgrades>> all;
  for (const auto* column : {&allOffenseUpgradeTiers, &allDefenseUpgradeTiers, &allUtilityUpgradeTiers})
    for (const auto& tier : *column)
      if (tier)
        for (const auto& upgrade : tier->allUpgrades)
          if (upgrade) all.push_back(upgrade);
  return all;
}

const std::vector<std::shared_ptr<SOUpgradeTier>>* SOUpgradeDatabase::ColumnForID(std::string_view id) const {
  // An id with two tokens goes to the one tested first: "DEF-OFF" picks offense.
  if (id.find("OFF") != std::string_view::npos) return &allOffenseUpgradeTiers;
  if (id.find("DEF") != std::string_view::npos) return &allDefenseUpgradeTiers;
  if (id.find("UTIL") != std::string_view::npos) return &allUtilityUpgradeTiers;
  return nullptr;
}

std::shared_ptr<SOUpgrades> SOUpgradeDatabase::GetUpgradeByID(std::string_view id) const {
  const auto* column = ColumnForID(id);
  if (!column) return nullptr;
  for (const auto& tier : *column)
    if (tier)
      if (auto found = tier->GetUpgrade(id)) return found;
  return nullptr;
}

const std::shared_ptr<SOUpgradeTier>* SOUpgradeDatabase::FindTier(std::string_view tierName) const {
  // The result points into a column's vector, so adding or removing tiers there can invalidate it;
  // GetTier returns an owning copy instead.
  for (const auto* column : {&allOffenseUpgradeTiers, &allDefenseUpgradeTiers, &allUtilityUpgradeTiers})
    for (const auto& tier : *column)
      if (tier && tier->tierName == tierName) return &tier;
  return nullptr;
}

std::shared_ptr<SOUpgradeTier> SOUpgradeDatabase::GetTier(std::string_view tierName) const {
  const auto* tier = FindTier(tierName);
  return tier ? *tier : nullptr;
}

bool SOUpgradeDatabase::IsTierUnlocked(std::string_view tierName) const {
  // Asked by every minion every frame: no handle copied.
  const auto* tier = FindTier(tierName);
  return tier && (*tier)->isUnlocked;
}

void SOUpgradeDatabase::LoadAllTiers() {
  for (auto* column : {&allOffenseUpgradeTiers, &allDefenseUpgradeTiers, &allUtilityUpgradeTiers})
    for (const auto& tier : *column)
      if (tier) tier->LoadTier();
}

std::shared_ptr<SOUpgradeDatabase> SOUpgradeDatabase::Loaded() {
  // Null as well when no engine exists yet.
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->assets().Find<SOUpgradeDatabase>(kAssetId) : nullptr;
}
