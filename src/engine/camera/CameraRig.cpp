/*
 * Each tick updates the active virtual cameras, picks the live one and writes its state, or a
 * blend towards it, to the main camera. The updates come first because the blend and the output
 * read those fresh states. output_ remembers the last view, from which a new blend can start when
 * no outgoing camera can serve.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>

#include "engine/camera/Camera.h"

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float Curve(BlendCurve curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (curve == BlendCurve::Cut) return 1.0f;
  if (curve == BlendCurve::Linear) return t;
  // Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5.
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Camera* CameraRig::MainCamera() const {
  for (auto& ref : cameras_)
    if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

float CameraRig::BlendProgress() const {
  if (!blending_ || blendTime_ <= 0) return 1.0f;
  return std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f);
}

VirtualCamera* CameraRig::PickLive() const {
  VirtualCamera* best = nullptr;
  for (auto& ref : virtualCameras_) {
    VirtualCamera* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // The highest priority wins, and between equals the higher activation order.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->ActivationOrder() > best->ActivationOrder()))
      best = c;
  }
  return best;
}

void CameraRig::Tick(Engine& engine) {
  std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
  std::erase_if(virtualCameras_, [](const Ref<VirtualCamera>& c) { return !c; });
  const float dt = ignoreTimeScale ? engine.time().unscaledDeltaTime() : engine.time().deltaTime();

  // Every active camera moves, so an outgoing one keeps following while it blends out.
  const size_t n = virtualCameras_.size();
  // Going by index up to a count taken beforehand keeps the loop valid if the list grows during an
  // update.
  for (size_t i = 0; i < n; ++i)
    if (VirtualCamera* c = virtualCameras_[i].Get(); c && c->IsActiveAndEnabled()) c->UpdateState(dt);

  VirtualCamera* best = PickLive();
  VirtualCamera* current = live_.Get();
  if (best != current) {
    const bool wasBlending = blending_;
    blending_ = false;
    // The very first view has nothing to blend from, so it cuts straight to the camera.
    if (best && hasOutput_) {
      // A negative blendInTime means the default time; zero means a cut.
      const float time = best->blendInTime >= 0 ? best->blendInTime : defaultBlend.time;
      if (time > 0 && defaultBlend.curve != BlendCurve::Cut) {
        // A switch in mid-blend, or from a camera that is gone, starts from what is on screen now.
        const bool fromView = wasBlending || !current;
        // An empty handle freezes the start at the copied view, whereas a real one lets the start
        // follow the outgoing camera.
        blendFrom_ = fromView ? Ref<VirtualCamera>() : Ref<VirtualCamera>(current);
        blendFromState_ = fromView ? output_ : current->State();
        blending_ = true;
        blendElapsed_ = 0;
        blendTime_ = time;
        blendCurve_ = defaultBlend.curve;
      }
    }
    live_ = Ref<VirtualCamera>(best);
  } else if (blending_) {
    // Time is added from the tick after the switch, so the switching tick still draws the start of
    // the blend.
    blendElapsed_ += dt;
    if (blendElapsed_ + kTimeEpsilon >= blendTime_) blending_ = false;
  }
  // With no active virtual camera the main camera stays where it was, and live_ is empty, so the
  // next pick starts from output_.
  if (!best) {
    blending_ = false;
    return;
  }

  const CameraState& target = best->State();
  if (blending_) {
    // If the outgoing camera is switched off or destroyed in mid-blend, its last copied state
    // stays as the start.
    if (VirtualCamera* from = blendFrom_.Get(); from && from->IsActiveAndEnabled()) blendFromState_ = from->State();
    const float f = Curve(blendCurve_, blendElapsed_ / blendTime_);
    output_.position = {Lerp(blendFromState_.position.x, target.position.x, f),
                        Lerp(blendFromState_.position.y, target.position.y, f),
                        Lerp(blendFromState_.position.z, target.position.z, f)};
    output_.orthographicSize = Lerp(blendFromState_.orthographicSize, target.orthographicSize, f);
  } else {
    output_ = target;
  }
  hasOutput_ = true;
  if (Camera* main = MainCamera()) {
    main->gameObject().SetPosition(output_.position);
    main->orthographicSize = output_.orthographicSize;
  }
}

}  // namespace engine
