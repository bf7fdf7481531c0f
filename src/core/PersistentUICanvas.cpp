#include "core/PersistentUICanvas.h"

#include "engine/core/Engine.h"

engine::Ref<PersistentUICanvas> PersistentUICanvas::instance;

void PersistentUICanvas::OnCreate() {
  if (instance && instance.Get() != this) {
    GetEngine().Destroy(gameObject());
    return;
  }
  instance = this;
  GetEngine().KeepAcrossScenes(gameObject());
}

void PersistentUICanvas::OnDestroyed() {
  if (instance.Get() == this) instance.Reset();
}
