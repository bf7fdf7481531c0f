/*
 * Claims the single-instance place, then keeps the object across scenes.
 */
#include "core/PersistentUICanvas.h"

#include "engine/core/Engine.h"

void PersistentUICanvas::OnCreate() {
  if (!ClaimInstance()) return;
  GetEngine().KeepAcrossScenes(gameObject());
}
