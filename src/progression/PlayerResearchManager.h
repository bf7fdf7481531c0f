#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "progression/ResearchData.h"
#include "progression/SOResearchDatabase.h"

class PlayerCurrencyManager;

inline constexpr const char* kMaxResearchSlotsKey = "max-research-slots";
inline constexpr const char* kResearchInProgressKey = "research-in-progress";

// The default rush price per second left, in gems.
inline constexpr float kDefaultGemCostPerSecond = 0.002083f;

// Gems to finish a research now with `left` to go: the seconds left times the price per second,
// with 9 % off from one day left, 21 % from over seven days and 34 % from over thirty; at least 1.
int32_t ResearchRushCost(engine::TimeSpan left, float gemCostPerSecond = kDefaultGemCostPerSecond);

// What a lab panel shows for slot n: usable and free, usable and busy, the first locked slot (for
// sale), or a slot past it (the screen leaves it as the scene placed it).
enum class ResearchSlotState { Free, Busy, Locked, Beyond };

// The lab slots, a profile manager created third (after the progress record, before the upgrade
// records, which read research levels). Reached through `instance`. Research runs on the device's
// local clock, so it also completes while the game is closed: the first check after the next start
// finishes it. Checks come once per scaled second.
class PlayerResearchManager : public engine::Component {
 public:
  static constexpr int kSlotCount = 5;
  using Slots = std::array<std::optional<ResearchData>, kSlotCount>;

  struct Def {
    // Null: the game's database from the asset registry.
    std::shared_ptr<SOResearchDatabase> database;
    std::shared_ptr<GameEvent> onResearchAssigned;  // boxed int slot number
    std::shared_ptr<GameEvent> onMessageShow;       // string: the completion message
  };
  PlayerResearchManager() = default;
  explicit PlayerResearchManager(Def def)
      : database(std::move(def.database)),
        onResearchAssigned(std::move(def.onResearchAssigned)),
        onMessageShow(std::move(def.onMessageShow)) {}

  // The first copy created; a later copy neither loads nor checks anything.
  static engine::Ref<PlayerResearchManager> instance;

  Slots researchInProgress;  // slot n is entry n; empty when free
  int32_t maxResearchSlots = 1;
  std::shared_ptr<SOResearchDatabase> database;
  float secondCounter = 0.0f;
  std::shared_ptr<GameEvent> onResearchAssigned;
  std::shared_ptr<GameEvent> onMessageShow;

  // Starts `research` in `slot`, or clears the slot when `research` is null. A start goes ahead only
  // in a usable slot that is free (empty, or holding a record whose research the database cannot
  // find, which it replaces) and only for a research the database holds; anything else is refused
  // and changes nothing. True when the slot changed: then onResearchAssigned fires with the slot and
  // the slots are saved.
  bool AssignResearch(const std::shared_ptr<SOResearch>& research, int slot);
  // Completes the research of slot `index` now (no payment taken). Nothing for a free slot.
  bool RushResearch(int index);
  // One more usable slot, saved; at most kSlotCount.
  void AddResearchSlot();
  void Load();
  void LoadResearchList(const std::vector<std::shared_ptr<SOResearch>>& researchList);
  // Completes every due slot in slot order: due at or after its completion time, or when the
  // completion time lies more than 1000 days ahead (a clock that was set far ahead and back).
  void CheckAllCurrentResearch();

  // The lab's purchases, each charged in the same save as what it buys, and charged only when it
  // took.
  enum class Purchase { Done, CannotAfford, Refused };
  // Pays the research's ruby price and starts it in `slot`.
  Purchase BuyResearch(const std::shared_ptr<SOResearch>& research, int slot, PlayerCurrencyManager& wallet);
  // Pays the rush price in gems and completes the slot.
  Purchase RushWithGems(int slot, PlayerCurrencyManager& wallet, float gemCostPerSecond = kDefaultGemCostPerSecond);
  // Pays the first locked slot's gem price and opens it.
  Purchase BuyResearchSlot(PlayerCurrencyManager& wallet);

  // Completes slot `slot` now: the message, then the slot cleared and the level raised in one save
  // (with `alsoInSameSave`, e.g. a payment), then the research's level callbacks. False for a slot
  // without a known research.
  bool CompleteSlot(int slot, const std::function<void()>& alsoInSameSave = {});

  // The busy record of slot n (its research known), or null.
  const ResearchData* BusyRecord(int slot) const;
  ResearchSlotState SlotState(int slot) const;
  // Gem price of the first locked slot; -1 when every slot is open or the database has no price.
  int32_t NextSlotGemCost() const;
  // Rush price of slot n now; 0 for a free slot.
  int32_t RushCost(int slot, float gemCostPerSecond = kDefaultGemCostPerSecond) const;
  // Time left in slot n now (negative once due); zero for a free slot.
  engine::TimeSpan TimeLeft(int slot) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  bool TakesNewResearch(int slot) const;
  void SaveSlots();
  bool RunsAsStarted(const ResearchData& record, std::ptrdiff_t slot) const;
};
