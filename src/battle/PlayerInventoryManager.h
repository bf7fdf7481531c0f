#pragma once
#include <cstdint>
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"

// A whole-number coin count beside the run wallet; nothing else reads it. Sums stop at the 32-bit
// limits.
class PlayerInventoryManager : public engine::Component {
 public:
  static engine::Ref<PlayerInventoryManager> instance;

  int32_t playerCoins = 0;
  std::shared_ptr<GameEvent> onPlayerCoinsChanged;  // boxed int, the new total

  // Responses: a boxed int (exactly) is added or taken away, then the total fires.
  void AddCoins(const engine::Box& data);
  void RemoveCoins(const engine::Box& data);
  bool CanAfford(int32_t coinCost) const { return playerCoins >= coinCost; }

 protected:
  void OnCreate() override { instance = this; }
  void OnDestroyed() override {
    if (instance == this) instance.Reset();
  }
};
