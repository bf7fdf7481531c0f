#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Leaves a fading ribbon behind its moving object. Points are recorded once per frame (camera
// phase, after everything has moved) when the object has moved at least minVertexDistance, and
// expire `time` seconds after they were laid down.
class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec3 position;
    double time = 0;  // clock the trail runs on (scaled, or unscaled)
  };

  float time = 0.5f;  // lifetime of a point, seconds
  float minVertexDistance = 0.1f;
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color{1, 1, 1, 0};
  bool emitting = true;
  bool useUnscaledTime = false;

  // Drops every recorded point, so a teleported object starts a fresh trail where it is now.
  void Clear() { points_.clear(); }
  const std::vector<Point>& Points() const { return points_; }
  int PositionCount() const { return static_cast<int>(points_.size()); }

  // Called by TrailSystem.
  void Record(double now);

 protected:
  void OnEnable() override;

 private:
  friend class TrailSystem;
  std::vector<Point> points_;
  bool registered_ = false;  // listed by the trail system while active
};

}  // namespace engine
