#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/TrailSystem.h"

namespace engine {

void TrailRenderer::OnEnable() {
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
  std::erase_if(trails_, [](const Ref<TrailRenderer>& t) { return !t; });
  const double scaled = engine.time().time();
  const double unscaled = engine.time().unscaledTime();
  for (auto& ref : trails_) {
    TrailRenderer* t = ref.Get();
    if (t && t->IsActiveAndEnabled()) t->Record(t->useUnscaledTime ? unscaled : scaled);
  }
}

}  // namespace engine
