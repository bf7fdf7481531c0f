/*
 * Keeps object templates in a map by id, refuses bad registrations and hands known templates to
 * the engine to copy.
 */
#include "engine/core/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(std::string id, ObjectTemplate build) {
  if (id.empty()) throw TemplateError("object template with an empty id");
  if (!build) throw TemplateError("object template \"" + id + "\" builds nothing");
  // Checked first because emplace would silently keep the old entry.
  if (Has(id)) throw TemplateError("object template \"" + id + "\" is registered twice");
  templates_.emplace(std::move(id), std::move(build));
}

const ObjectTemplate& TemplateRegistry::Get(std::string_view id) const {
  auto it = templates_.find(id);
  if (it == templates_.end()) throw TemplateError("no object template with id \"" + std::string(id) + "\"");
  return it->second;
}

GameObject& TemplateRegistry::Instantiate(std::string_view id, GameObject* parent) {
  // Map entries don't move, so the reference holds even if the template registers others while it
  // runs.
  return engine_.Instantiate(Get(id), parent);
}

std::vector<std::string> TemplateRegistry::Ids() const {
  std::vector<std::string> ids;
  ids.reserve(templates_.size());
  for (const auto& [id, build] : templates_) ids.push_back(id);
  return ids;
}

}  // namespace engine
