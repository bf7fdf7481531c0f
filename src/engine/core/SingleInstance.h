#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Keep-first single instance of a component kind, for managers that live across scene loads and
// are reached through `T::instance`:
//   class SoundsManager : public engine::Component, public engine::SingleInstance<SoundsManager> {
//     void OnCreate() override {
//       if (!ClaimInstance()) return;  // a later copy: already on its way out
//       ...
//     }
//   };
// The first one created is kept. A copy created while it lives (a scene that builds it again on a
// later visit) destroys its own object and does nothing else. The slot is a handle, so it reads
// absent as soon as the kept one is gone, and the next one created takes its place.
template <class T>
class SingleInstance {
 public:
  static inline Ref<T> instance;

 protected:
  // Call first in OnCreate. True: this is the kept instance. False: a duplicate, whose object has
  // been queued for destruction; the caller must not set anything up.
  bool ClaimInstance() {
    T& self = static_cast<T&>(*this);
    if (T* kept = instance.Get(); kept && kept != &self) {
      self.GetEngine().Destroy(self.gameObject());
      return false;
    }
    instance = &self;
    return true;
  }
};

}  // namespace engine
