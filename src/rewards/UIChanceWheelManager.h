#pragma once
#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/GameEvent.h"
#include "core/UIWindow.h"
#include "core/WheelRank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/RarityWeight.h"
#include "rewards/UIWheelSlot.h"

// The daily chance wheel, a popup of the home screen. Each calendar day gives one free spin and two
// through reward offers. A spin draws a rank by weight among the ranks with an open prize (not won
// today, and not one the player already owns, such as a skin line), then one of that rank's open
// prizes; the prize is chosen, recorded and granted the moment the spin is spent, in one save batch,
// so quitting mid-turn never loses it. The turn only shows it: the prize's display (the currency
// row, the reward toast) is held until the wheel stops.
class UIChanceWheelManager : public UIWindow {
 public:
  static constexpr const char* FREE_SPIN_KEY = "free-wheel-spin";
  static constexpr const char* AD_SPIN_KEY = "ad-wheel-spin";
  static constexpr const char* LAST_SPIN_RESET_KEY = "last-wheel-spin-reset";
  static constexpr const char* CLAIMED_PRIZES_KEY = "wheel-claimed-prizes";
  static constexpr int kAdSpinsPerDay = 2;
  static constexpr int kRankCount = 4;

  engine::Ref<engine::GameObject> wheelObject;
  float spinDuration = 3;  // of the second part of the turn; the first takes half of it
  float maxSpinSpeed = 1000;
  float extraSpins = 5;  // whole turns added to every spin
  std::vector<engine::Ref<UIWheelSlot>> wheelSlots;  // in wheel order: the index is the saved identity
  std::vector<RarityWeight> rarityWeights;

  std::set<int> claimedPrizeIndices;  // won today
  bool hasFreeSpinAvailable = true;
  int adSpinsRemaining = kAdSpinsPerDay;
  engine::DateTime lastSpinReset;  // midnight of the day of the last reset
  engine::Ref<engine::ui::Button> freeSpinButton;
  engine::Ref<engine::ui::Button> adSpinButton;
  engine::Ref<engine::ui::Text> adSpinText;
  engine::Ref<engine::ui::Text> prizeText;  // the last prize, once the turn has shown it
  std::shared_ptr<GameEvent> onPrizeDisplayHold;  // boxed bool: true as a spin grants, false as it stops
  std::map<WheelRank, std::vector<int>> slotsByRarity;
  bool isSpinning = false;
  int lastPrizeIndex = -1;  // the slot the last spin granted

  // The weight of each rank (Common, Uncommon, Rare, Epic) among those with a prize still to win;
  // a later entry of a rank replaces an earlier one, and the total counts every such entry.
  struct RankWeights {
    std::array<float, kRankCount> weight{};
    float total = 0;
  };
  RankWeights AvailableWeights() const;
  // Not won today, and not a prize the player already owns (winning it again would add nothing).
  bool SlotOpen(int index) const;
  // The rank a draw r (0..total) lands on: ranks in order, each taking its weight, a draw on a
  // boundary going to the earlier one; Common when none does.
  static WheelRank RankForDraw(const RankWeights& weights, float r);
  // A prize slot a spin could win now (drawn with the engine's generator), or none, with the
  // reason logged.
  std::optional<int> ChoosePrize();
  // Spinning is possible now: a spin of the kind is left, no turn is running and a prize remains.
  bool CanSpinFree() const;
  bool CanSpinAd() const;

  void OnFreeSpinButton();
  // The offer button: asks for the reward offer, whose completion is OnAdSpinCompleted.
  void OnAdSpinButton();
  void OnAdSpinCompleted();
  void UpdateButtonStates(bool spinning);

  void OpenWindow() override;

 protected:
  void OnFirstFrame() override;
  // A turn cut short (home left mid-spin) lets the held display go.
  void OnDestroyed() override;

 private:
  void BuildSlots();
  // Keeps the prize cards upright (their texts are) as the wheel carries them round.
  void KeepSlotsUpright(float wheelAngle);
  void LoadSpinStatus();
  void DailyReset();
  bool PrizeLeft() const;
  // Chooses the prize, then spends with `spend` and grants in one batch and starts the turn.
  void Spin(bool adSpin);
  engine::Sequence AnimateWheel(int targetSlotIndex, float targetSlotFinalAngle);
};
