#pragma once
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

// The pooled visual of one chain lightning: the hop routine (a sequence of the minion that struck)
// takes it, places and switches it on, moves it from target to target and gives it back, also when
// the minion goes before the last hop.
class ChainLightningTrail : public engine::Component {
 public:
  // The pool this trail belongs to, owned by the effect pools (this object's parent).
  engine::ObjectPool<ChainLightningTrail>* manager = nullptr;

  void SetManager(engine::ObjectPool<ChainLightningTrail>* pool) { manager = pool; }
  // Returns the trail to its pool, once per use: false when `life` (the trail as it was taken) is
  // not this trail's current use (it was already returned, and maybe taken again since).
  bool ReturnToPool(const engine::UseRef<ChainLightningTrail>& life);
};
