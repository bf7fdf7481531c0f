#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"

// The UI that stays on screen across scene loads (the toasts). The first canvas is kept for the
// whole run; a later copy removes itself when created.
class PersistentUICanvas : public engine::Component, public engine::SingleInstance<PersistentUICanvas> {
 protected:
  void OnCreate() override;
};
