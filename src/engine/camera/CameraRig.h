#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {


enum class BlendCurve { Cut, Linear, EaseInOut };

struct CameraBlend {
  BlendCurve curve = BlendCurve::EaseInOut;
  float time = 2.0f;  // seconds
};

// Drives the main camera from the virtual cameras (frame phase 7): updates every active virtual
// camera, picks the live one, blends from the previous one over the blend time after a switch, and
// sets the main camera's position and size. With no active virtual camera the main camera is left
// alone, so code may place it directly.
class CameraRig : public EngineSystem {
 public:
  FrameSlot Slot() const override { return FrameSlot::Camera; }
  void Tick(Engine& engine) override;

  CameraBlend defaultBlend;
  bool ignoreTimeScale = false;  // blends and follow damping on scaled time by default

  Camera* MainCamera() const;
  VirtualCamera* LiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  float BlendProgress() const;  // 0..1 of the current blend; 1 when none
  const CameraState& Output() const { return output_; }

  void AddCamera(Camera& camera) { cameras_.emplace_back(&camera); }
  void AddVirtualCamera(VirtualCamera& camera) { virtualCameras_.emplace_back(&camera); }
  uint64_t NextActivationOrder() { return ++activationCounter_; }

 private:
  VirtualCamera* PickLive() const;

  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<VirtualCamera>> virtualCameras_;
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> blendFrom_;
  CameraState blendFromState_;
  CameraState output_;
  bool hasOutput_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0;
  float blendTime_ = 0;
  BlendCurve blendCurve_ = BlendCurve::EaseInOut;
  uint64_t activationCounter_ = 0;
};

}  // namespace engine
