#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

// What a virtual camera wants the real camera to show.
struct CameraState {
  Vec3 position;
  float orthographicSize = 5.0f;
};

class VirtualCamera;

// Hook on a virtual camera's object, run after the camera has placed itself each frame; it may
// rewrite the raw state (lock x, clamp y, shake). Runs in the order the components were added.
class CameraExtension : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = CameraExtension;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<CameraExtension>(); }
  virtual void PostUpdate(VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

// A camera placement the camera rig chooses from: the active one with the highest priority is
// live (ties: the most recently activated). It follows a target when one is set, else stays where
// its object is.
class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<GameObject> follow;          // may be null or destroyed: then the camera holds its place
  Vec3 followOffset{0, 0, -10};    // added to the target's position
  float followDamping = 0.0f;      // seconds to close most of the gap; 0 snaps to the target
  float orthographicSize = 5.0f;
  float blendInTime = -1.0f;       // blend time when this camera goes live; < 0: the rig's default

  void SetFollow(GameObject* target) { follow = Ref<GameObject>(target); }
  const CameraState& State() const { return state_; }
  bool IsLive() const;
  uint64_t ActivationOrder() const { return activationOrder_; }

  // Called by CameraRig once per frame while active: follow, extensions, then the object is moved
  // to the result.
  void UpdateState(float deltaTime);

 protected:
  void OnEnable() override;

 private:
  CameraState state_;
  bool hasState_ = false;
  uint64_t activationOrder_ = 0;
  bool registered_ = false;
};

}  // namespace engine
