/*
 * Stores and looks up named float and colour parameters, each kind in its own map, so one name can
 * hold both a float and a colour.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetFloat(std::string_view parameter, float value) {
  // The map's transparent comparison takes the string_view as it is, so a key string is built only
  // for a new name.
  auto it = floats_.find(parameter);
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(parameter), value);
}

float Material::GetFloat(std::string_view parameter, float fallback) const {
  auto it = floats_.find(parameter);
  return it != floats_.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view parameter) const { return floats_.find(parameter) != floats_.end(); }

void Material::SetColor(std::string_view parameter, Color value) {
  auto it = colors_.find(parameter);
  if (it != colors_.end())
    it->second = value;
  else
    colors_.emplace(std::string(parameter), value);
}

Color Material::GetColor(std::string_view parameter, Color fallback) const {
  auto it = colors_.find(parameter);
  return it != colors_.end() ? it->second : fallback;
}

}  // namespace engine
