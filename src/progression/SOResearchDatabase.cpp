/*
 * Finds researches by id and hands out the loaded database. The token inside an id decides which
 * list is searched, so a research standing in another list is not found.
 */
#include "progression/SOResearchDatabase.h"

#include "engine/core/Engine.h"

const std::vector<std::shared_ptr<SOResearch>>* SOResearchDatabase::ListForID(std::string_view id) const {
  if (id.find("MAIN") != std::string_view::npos) return &mainResearch;
  if (id.find("OFF") != std::string_view::npos) return &offenseResearch;
  if (id.find("DEF") != std::string_view::npos) return &defenseResearch;
  if (id.find("UTIL") != std::string_view::npos) return &utilityResearch;
  return nullptr;
}

std::shared_ptr<SOResearch> SOResearchDatabase::GetResearchByID(std::string_view id) const {
  const auto* list = ListForID(id);
  if (!list) return nullptr;
  for (const auto& research : *list)
    if (research && research->researchID == id) return research;
  return nullptr;
}

std::vector<const std::vector<std::shared_ptr<SOResearch>>*> SOResearchDatabase::Lists() const {
  // These point at members of this object, so they hold only while the database lives.
  return {&mainResearch, &offenseResearch, &defenseResearch, &utilityResearch};
}

std::shared_ptr<SOResearchDatabase> SOResearchDatabase::Loaded() {
  // CurrentOrNull lets callers ask before an engine exists.
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->assets().Find<SOResearchDatabase>(kAssetId) : nullptr;
}
