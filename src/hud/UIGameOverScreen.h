#pragma once
#include <cstdint>

#include "battle/RunEndRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "profile/FinishedRunRecord.h"

// The run scene's game-over screen, shown by the tower-death event. It records the stage as the
// selected tier's highest, counts the run, pays the run's whole rubies into the wallet, and offers
// half of them again once (the bonus offer hides after paying). Retry and Home leave through the
// loading scene. The result comes from the one saved at the tower's fall (then cleared); without
// one (no profile at the fall), from the run controller and the run wallet.
class UIGameOverScreen : public RunResultScreen {
 public:
  engine::Ref<engine::ui::Text> difficultyTierText;
  engine::Ref<engine::ui::Text> stageReachedText;
  engine::Ref<engine::ui::Text> highestStageText;
  engine::Ref<engine::ui::Text> rubiesGainedText;
  int32_t rubiesGained = 0;                        // paid for this run so far, bonus included
  engine::Ref<engine::GameObject> rubyBonusOffer;  // hidden once the bonus has paid
  bool hasTakenRubyBonus = false;

  // Response to the tower-death event: shows and fills the screen, records the run, pays.
  void SetScreen();
  // The run's rubies as a whole number, shown after the ruby icon.
  void SetRubiesGained();
  // The bonus offer's reward: half of rubiesGained (rounded down) once per showing of the screen.
  void RewardRubyAdBonus();
  void RetryBtnClicked();
  void HomeBtnClicked();

  // The result this screen records: the one saved at the fall, else the live run's.
  FinishedRunResult CurrentResult() const;

 private:
  void ShowRubies();
};
