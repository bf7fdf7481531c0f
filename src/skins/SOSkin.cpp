/*
 * Finds skin lines by a linear search and tiers by a bounds check, giving null for whatever is not
 * there, so callers can ask with stored ids and tiers.
 */
#include "skins/SOSkin.h"

#include "engine/core/Engine.h"

const SkinSet* SOSkin::Set(int tier) const {
  if (tier < 0 || static_cast<size_t>(tier) >= skinSets.size()) return nullptr;
  // Points into `skinSets`, so it does not outlive the line or a change to that list.
  return &skinSets[static_cast<size_t>(tier)];
}

std::shared_ptr<SOSkin> SOSkinDatabase::GetSkinByID(std::string_view id) const {
  for (const auto& skin : allSkins)
    if (skin && skin->skinID == id) return skin;
  return nullptr;
}

std::shared_ptr<SOSkinDatabase> SOSkinDatabase::Loaded() {
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->assets().Find<SOSkinDatabase>(kAssetId) : nullptr;
}
