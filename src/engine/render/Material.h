#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace engine {

// Per-renderer material state: a shader name and named float/colour parameters ("_Glow").
// Each renderer holds its own copy, so setting a parameter never touches another object.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name(std::move(name)) {}

  std::string name;

  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter, float fallback = 0.0f) const;
  bool HasFloat(std::string_view parameter) const;
  void SetColor(std::string_view parameter, Color value);
  Color GetColor(std::string_view parameter, Color fallback = Color::White()) const;

  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
