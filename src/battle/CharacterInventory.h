#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"

class SOResearch;

// The run wallet: coins and rubies earned during one run, as floats (enemy payouts are fractional).
// Coins buy in-run upgrade levels and are lost at the run's end; the game-over screen pays the run's
// rubies into the lasting wallet. It changes only through its responses, so enemy payouts, stage
// income, purchases and offers reach it through scene wiring. A resumed run starts from the saved
// balances. The double-ruby boost counts real seconds while the game is not paused.
class CharacterInventory : public engine::Component {
 public:
  struct Def {
    std::shared_ptr<SOResearch> extraStartingCoinResearch;  // its value is the run's starting coins
  };
  CharacterInventory() = default;
  explicit CharacterInventory(Def def) : extraStartingCoinResearch(std::move(def.extraStartingCoinResearch)) {}

  static engine::Ref<CharacterInventory> instance;

  float playerCoins = 0.0f;
  float playerRubies = 0.0f;
  float tempRubyBoost = 1.0f;  // 2 while a double-ruby boost runs; enemies multiply ruby payouts by it
  bool hasTempRubyBoost = false;
  float tempRubyBoostCooldown = 0.0f;  // real seconds left
  std::shared_ptr<GameEvent> onPlayerCoinChanged;    // boxed float, the coin total
  std::shared_ptr<GameEvent> onPlayerRubiesChanged;  // boxed float, the ruby total
  std::shared_ptr<SOResearch> extraStartingCoinResearch;

  // A boxed int is added and fires the coin event, then the ruby event with the unchanged rubies; a
  // boxed float is added and fires the coin event only. Negative amounts spend. From the tower's
  // fall on, gains change nothing: the run's result was taken at the fall.
  void ChangeCoins(const engine::Box& data);
  // A boxed int or float is added and fires the ruby event; gains after the fall are ignored.
  void ChangeRubies(const engine::Box& data);
  // Response to the stage announcement: from stage 2 on, the whole parts of the coins and rubies per
  // stage, as two changes. Skipped for the first announcement of a resumed run, whose saved balances
  // already hold that stage's income.
  void StageNumIncreased(const engine::Box& data);
  // A boxed float of real seconds: doubles ruby payouts for that long (replacing a running boost).
  void StartTemp2xRubyBoost(const engine::Box& data);
  void OnPlayerDeath() {}
  // Writes both balances for a resumed run (wired to the run controller's save moment).
  void SaveInventory();
  bool CanAfford(int cost) const { return playerCoins >= static_cast<float>(cost); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  float StartingCoinValue() const;
};
