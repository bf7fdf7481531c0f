#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"
#include "progression/SOResearch.h"

inline constexpr const char* kSavedGameSpeedKey = "saved-game-speed";

// The run screen's speed control: a base speed stepped by 0.5 between 0.5 and the game-speed
// research's value (saved across runs), times 1.5 while an offer's boost runs (counted in unpaused
// real seconds), and 0 while paused. Outside a boost it re-applies the base every unpaused frame
// (its text follows only when the scale changes).
class UITimescaleChanger : public engine::Component {
 public:
  static constexpr float kStep = 0.5f;
  static constexpr float kBoostFactor = 1.5f;
  static constexpr const char* kPausedText = "PAUSED";  // the speed text while the game stands

  engine::Ref<engine::ui::Text> timescaleText;
  std::shared_ptr<SOResearch> gameSpeedResearch;
  engine::Ref<engine::GameObject> timeScaleAdBtn;
  float baseTimeSpeed = 1;
  bool isDoubleSpeed = false;
  float doubleSpeedCooldown = 0;

  void SetTimeScale();
  void SetTimescaleText();
  void IncreaseTimescale();
  void DecreaseTimescale();
  void StartDoubleSpeed(const engine::Box& seconds);
  void SetTimeScaleAdBtnEnabled(bool isEnabled);
  void PauseGame(bool isPaused);
  // The pause button: pauses, or resumes a paused game.
  void TogglePause();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool TimescaleCheat() const;
};
