#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"

// The stage and tier panel of the home screen: the selected tier, its highest stage, its ruby
// factor and the total ruby bonus, the tier arrows, and the home gem offer's button, shown again
// five minutes after the offer last paid.
class UIStageScreenManager : public engine::Component {
 public:
  static constexpr const char* kLastHomeAdWatchedKey = "last-home-ad-watched";
  static constexpr int kTierOpeningStage = 60;
  static constexpr double kOfferReturnMinutes = 5;

  engine::Ref<engine::ui::Text> totalRubyBonusText;
  engine::Ref<engine::ui::Text> currentTierText;
  engine::Ref<engine::ui::Text> highestStageText;
  engine::Ref<engine::ui::Text> currentTierRubyBonusText;
  engine::Ref<engine::GameObject> watchAdForGemsBtn;
  engine::DateTime lastHomeAdWatched;  // local clock
  float gemBtnChecker = 0;
  std::shared_ptr<GameEvent> onMessageShow;  // string

  void IncreaseTier();
  void LowerTier();
  // The offer paid: the time is saved and the button goes until it comes back. A second call
  // while the button is hidden is ignored, so one showing pays at most once.
  void HomeGemBtnRewarded();

  void SetTotalRubyBonusText();
  void SetCurrentTierText();
  void SetHighestStageText();
  void SetCurrentTierBonusText();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CheckHomeGemAdBtn();
  void RefreshAll();
};
