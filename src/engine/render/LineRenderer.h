#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline in world space (beams, aim lines), width and colour blended from start to end.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  void SetPositionCount(int count) { points.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  int PositionCount() const { return static_cast<int>(points.size()); }
  // Out-of-range indexes are ignored rather than grown into.
  void SetPosition(int index, Vec3 point) {
    if (index >= 0 && static_cast<size_t>(index) < points.size()) points[static_cast<size_t>(index)] = point;
  }
  Vec3 GetPosition(int index) const {
    return index >= 0 && static_cast<size_t>(index) < points.size() ? points[static_cast<size_t>(index)] : Vec3{};
  }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
};

}  // namespace engine
