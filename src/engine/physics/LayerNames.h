#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"

namespace engine {

// The names of the collision layers, registered by the game at start-up (layer 0 is "Default").
// `LayerNames::Of(engine)`.
class LayerNames : public EngineSystem {
 public:
  LayerNames();
  FrameSlot Slot() const override { return FrameSlot::None; }  // holds state, ticks nothing

  // Names a layer. Throws std::invalid_argument for a layer outside 0..Count-1, an empty name, or a
  // name another layer already has; naming a layer again with its own name is allowed.
  void Set(int layer, std::string_view name);
  // Index of a named layer, or -1 when no layer has that name.
  int FromName(std::string_view name) const;
  // Name of a layer, or "" for an unnamed one.
  std::string_view Name(int layer) const;

  static LayerNames& Of(Engine& engine) { return engine.System<LayerNames>(); }

 private:
  std::array<std::string, Layers::Count> names_;
};

}  // namespace engine
