#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The UI that stays on screen across scene loads (the toasts). The first canvas is kept for the
// whole run; a later copy removes itself when created.
class PersistentUICanvas : public engine::Component {
 public:
  static engine::Ref<PersistentUICanvas> instance;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};
