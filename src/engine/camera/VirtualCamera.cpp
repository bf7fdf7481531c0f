/*
 * Works out a virtual camera's position each frame from its follow target or own object, lets
 * extensions adjust it, then moves the object there.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"

namespace engine {

void VirtualCamera::OnEnable() {
  CameraRig& rig = GetEngine().System<CameraRig>();
  // AddVirtualCamera appends without a duplicate check, so enabling again must not repeat it.
  if (!registered_) {
    registered_ = true;
    rig.AddVirtualCamera(*this);
  }
  activationOrder_ = rig.NextActivationOrder();
  hasState_ = false;  // no damping from where it was when switched off
}

bool VirtualCamera::IsLive() const {
  auto* rig = GetEngine().GetSystem<CameraRig>();
  return rig && rig->LiveCamera() == this;
}

void VirtualCamera::UpdateState(float deltaTime) {
  Vec3 position = gameObject().Position();
  if (GameObject* target = follow.Get()) {
    const Vec3 desired = target->Position() + followOffset;
    if (hasState_ && followDamping > 0) {
      // Damping 0.5 with a 0.5 s step gives 1 - e^-1, closing about 63% of the gap; k stays below
      // 1, so no overshoot.
      const float k = 1.0f - std::exp(-deltaTime / followDamping);
      position = state_.position + (desired - state_.position) * k;
    } else {
      position = desired;
    }
  }
  state_.position = position;
  state_.orthographicSize = orthographicSize;

  const Ref<VirtualCamera> self(this);
  const auto& components = gameObject().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* extension = components[i]->As<CameraExtension>();
    if (extension && extension->IsAlive() && extension->IsActiveAndEnabled()) {
      extension->PostUpdate(*this, state_, deltaTime);
      // The extension may have destroyed this camera.
      if (!self) return;
    }
  }
  // With no follow target the next update starts here, so extension changes carry over.
  gameObject().SetPosition(state_.position);
  hasState_ = true;
}

}  // namespace engine
