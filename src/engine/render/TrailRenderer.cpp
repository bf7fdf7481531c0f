#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/TrailSystem.h"

namespace engine {

namespace {
constexpr float kReservedPointsCap = 512.0f;
}  // namespace

void TrailRenderer::OnEnable() {
  // Room for a whole lifetime of points at one a frame, so a pooled trail stops growing after its
  // first use (capped: a very long trail grows as it needs).
  const float frames = time / std::max(GetEngine().FrameTime(), 1e-3f);
  if (frames > 0.0f) points_.reserve(static_cast<size_t>(std::min(frames, kReservedPointsCap)) + 2);
  if (registered_) return;
  registered_ = true;
  GetEngine().System<TrailSystem>().Add(*this);
}

void TrailRenderer::Record(double now) {
  const double oldest = now - static_cast<double>(time);
  std::erase_if(points_, [&](const Point& p) { return p.time < oldest; });
  if (!emitting) return;
  const Vec3 here = Position();
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailSystem::Add(TrailRenderer& trail) { trails_.emplace_back(&trail); }

void TrailSystem::Tick(Engine& engine) {
  const double scaled = engine.time().time();
  const double unscaled = engine.time().unscaledTime();
  // One pass: records the active trails and lets go of the others (switched off, pooled or gone);
  // a trail joins again when it is enabled.
  size_t out = 0;
  for (size_t i = 0; i < trails_.size(); ++i) {
    TrailRenderer* t = trails_[i].Get();
    if (!t) continue;
    if (!t->IsActiveAndEnabled()) {
      t->registered_ = false;
      continue;
    }
    t->Record(t->useUnscaledTime ? unscaled : scaled);
    trails_[out++] = trails_[i];
  }
  trails_.resize(out);
}

}  // namespace engine
