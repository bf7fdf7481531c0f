#pragma once
#include "engine/core/GameObject.h"
#include "engine/event/ResponseList.h"

namespace engine::ui {

// Pointer press and release on a control (hold buttons). The release goes to the object that was
// pressed wherever the pointer is let go. Independent of any button's interactable flag.
class PointerHandler : public Component {
 public:
  // Looked up every frame or draw: found without a dynamic_cast (see FastLookup).
  using FastLookupKind = PointerHandler;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<PointerHandler>(); }
  ResponseList<> onPointerDown;
  ResponseList<> onPointerUp;
  bool IsHeld() const { return held_; }

 protected:
  // Switched off while held: no release call follows, the hold just ends.
  void OnDisable() override { held_ = false; }

 private:
  friend class UISystem;
  bool held_ = false;
};

}  // namespace engine::ui
