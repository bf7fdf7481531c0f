#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/PlayerResearchManager.h"
#include "progression/ResearchData.h"

class UIResearchManager;

// One lab slot panel: locked (its gem price and purchase button), free (a button that opens the
// choice window) or busy (the research, its steps, a progress bar, the time left, a gem rush whose
// price falls with the time left, and a rush through a reward offer).
class UIResearchInProgressContainer : public engine::Component {
 public:
  engine::Ref<UIResearchManager> researchManager;
  std::optional<ResearchData> researchData;  // the slot's record while busy
  float gemCostPerSecond = kDefaultGemCostPerSecond;
  float secondCounter = 0.0f;  // scaled seconds since the last refresh
  int32_t rushCost = 0;
  int32_t containerIndex = 0;
  engine::Ref<engine::GameObject> unlockedContentContainer;
  engine::Ref<engine::ui::Text> labTitle;
  engine::Ref<engine::GameObject> inProgressContainer;
  engine::Ref<engine::ui::Text> researchName;
  engine::Ref<engine::ui::Text> researchLevel;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::ui::Text> timeLeftText;
  engine::Ref<engine::ui::Text> rushCostText;
  engine::Ref<engine::ui::Slider> progressSlider;
  engine::Ref<engine::ui::Button> rushWithAdBtn;
  engine::Ref<engine::GameObject> lockedOverlay;
  engine::Ref<engine::ui::Text> gemCostText;
  int32_t gemCost = 0;
  engine::Ref<engine::ui::Button> rushBtn;    // both dim while the gems fall short of their price
  engine::Ref<engine::ui::Button> unlockBtn;
  std::shared_ptr<GameEvent> onMessageShow;   // string: why a press buys nothing

  void SetIndex(int index);
  void SetUnlocked();
  void SetLocked(int32_t gemsReq);
  void SetDisabled();
  // Null: free. Otherwise busy with a copy of the record.
  void SetInUse(const ResearchData* record);
  void SetProgressStatus();
  // The free slot's button: opens the choice window for this slot.
  void OnClick();
  // Pays the rush price shown and completes the slot, in one save. Nothing when the slot has
  // emptied meanwhile; the message when the gems do not reach.
  void RushClicked();
  // The reward offer's button: shows the offer, whose reward calls OnRushAdCompleted.
  void RushWithAdClicked();
  // The reward: completes the slot and counts the day's rush, in one save.
  void OnRushAdCompleted();
  // Pays the slot's gem price and opens it, in one save; then the slots are laid out again. Too
  // few gems: the message, and nothing else.
  void OnPurchaseResearchSlotClicked();
  void SetRushAdBtnEnabled(bool enabled);

 protected:
  void OnFrame() override;
};
