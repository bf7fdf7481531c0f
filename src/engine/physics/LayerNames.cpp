/*
 * Keeps one name per collision layer in a fixed array indexed by layer number, searched linearly
 * by name. Set() makes its checks before writing, so a rejected name leaves the table as it was.
 */
#include "engine/physics/LayerNames.h"

#include <stdexcept>

namespace engine {

LayerNames::LayerNames() { names_[Layers::Default] = "Default"; }

void LayerNames::Set(int layer, std::string_view name) {
  if (layer < 0 || layer >= Layers::Count)
    throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(Layers::Count - 1));
  if (name.empty()) throw std::invalid_argument("layer " + std::to_string(layer) + ": empty name");
  const int other = FromName(name);
  if (other >= 0 && other != layer)
    throw std::invalid_argument("layer name \"" + std::string(name) + "\" is already layer " + std::to_string(other));
  names_[static_cast<size_t>(layer)] = std::string(name);
}

int LayerNames::FromName(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view LayerNames::Name(int layer) const {
  if (layer < 0 || layer >= Layers::Count) return {};
  // The view points into names_, so renaming this layer can invalidate it.
  return names_[static_cast<size_t>(layer)];
}

}  // namespace engine
