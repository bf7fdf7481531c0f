#pragma once
#include <cstdint>
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"

// Save keys of the wallet.
inline constexpr const char* kPlayerGemsKey = "player-gems";
inline constexpr const char* kPlayerRubiesKey = "player-rubies";
inline constexpr const char* kPlayerCoresKey = "player-cores";

// The wallet of the lasting currencies, a profile manager reached as
// PlayerManager::instance->playerCurrencyManager. Every change is a signed whole amount given to
// one of the three responses (negative spends; callers test affordability first). The wallet adds
// it, saves the new balance at once and fires the new total.
class PlayerCurrencyManager : public engine::Component {
 public:
  int32_t rubies = 0;
  int32_t gems = 0;
  int32_t cores = 0;
  std::shared_ptr<GameEvent> onRubiesRewarded;  // boxed int, the new ruby total
  std::shared_ptr<GameEvent> onGemsRewarded;    // boxed int, the new gem total
  std::shared_ptr<GameEvent> onCoresRewarded;   // boxed int, the new core total

  // Responses: a boxed int (exactly) is added to the balance, which then saves and fires; anything
  // else is ignored. Sums stop at the 32-bit limits instead of wrapping around.
  void OnRubiesRewarded(const engine::Box& data);
  void OnGemsRewarded(const engine::Box& data);
  void OnCoresRewarded(const engine::Box& data);

  bool CanAffordRubies(int32_t rubyCost) const { return rubies >= rubyCost; }
  bool CanAffordGems(int32_t gemCost) const { return gems >= gemCost; }
  bool CanAffordCores(int32_t coreCost) const { return cores >= coreCost; }

  // Debug: set a balance without saving or firing (lost at the next start unless a later change
  // saves it).
  void SetRubiesDirectCheat(int32_t value) { rubies = value; }
  void SetGemsDirectCheat(int32_t value) { gems = value; }
  void SetCoresDirectCheat(int32_t value) { cores = value; }
  // The debug window: set a balance, then save and fire it like any change, so every display
  // shows it at once and it outlives a restart.
  void SetRubiesCheat(int32_t value);
  void SetGemsCheat(int32_t value);
  void SetCoresCheat(int32_t value);
  // Debug buttons: 1000 gems; 5467895 rubies or cores, whatever the names say.
  void Rewarded1000Gems();
  void Rewarded1000Rubies();
  void Rewarded1000Cores();

  static constexpr int32_t kStartingCores = 5;  // a new player starts with 5 cores

 protected:
  void OnCreate() override;
};
