#pragma once
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

// The pooled visual of one chain lightning: the hop routine takes it, places and switches it on,
// moves it from target to target and gives it back.
//
// The hop routine should run as a sequence of the trail (trail.StartSequence(...)), not of the
// minion: a minion returned to its pool mid-chain stops its own sequences, and the trail must still
// come back.
class ChainLightningTrail : public engine::Component {
 public:
  // The pool this trail belongs to, owned by the effect pools (this object's parent).
  engine::ObjectPool<ChainLightningTrail>* manager = nullptr;

  void SetManager(engine::ObjectPool<ChainLightningTrail>* pool) { manager = pool; }
  // Returns the trail to its pool, once per use: false when `use` is not the current use (the trail
  // was already returned, and maybe taken again since). Pass UseNow() read when the trail was taken.
  bool ReturnToPool(uint32_t use);
  uint32_t UseNow() const;
};
