#include "hud/UITimescaleChanger.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"

bool UITimescaleChanger::TimescaleCheat() const {
  const PlayerManager* player = PlayerManager::instance.Get();
  return player && player->hasTimescaleCheat;
}

void UITimescaleChanger::OnFirstFrame() {
  baseTimeSpeed = GetEngine().save().Load(kSavedGameSpeedKey, 1.0f);
  SetTimeScale();
}

void UITimescaleChanger::OnFrame() {
  engine::Time& time = GetEngine().time();
  if (time.timeScale() <= 0) return;
  doubleSpeedCooldown -= time.RealTimeWhileUnpaused();
  if (doubleSpeedCooldown <= 0) {
    // Outside a boost the base is re-applied every frame; the text is rewritten only when that
    // changes the scale (a boost ending, or another change of the time scale undone).
    const bool boostEnded = isDoubleSpeed;
    isDoubleSpeed = false;
    if (boostEnded || time.timeScale() != baseTimeSpeed) SetTimeScale();
  }
}

void UITimescaleChanger::SetTimeScale() {
  GetEngine().time().SetTimeScale(isDoubleSpeed ? baseTimeSpeed * kBoostFactor : baseTimeSpeed);
  SetTimescaleText();
}

void UITimescaleChanger::SetTimescaleText() {
  engine::ui::Text* text = timescaleText.Get();
  if (!text) return;
  const float scale = GetEngine().time().timeScale();
  if (scale <= 0) {
    text->text = kPausedText;  // "0x" read as a speed, not as a pause
    return;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%gx", static_cast<double>(scale));
  text->text = buffer;
}

void UITimescaleChanger::IncreaseTimescale() {
  if (TimescaleCheat()) {
    baseTimeSpeed += kStep;  // the debug switch: no cap, not kept
  } else {
    const float cap = gameSpeedResearch
                          ? gameSpeedResearch->baseValue + gameSpeedResearch->additionPerLevel *
                                                               static_cast<float>(gameSpeedResearch->level)
                          : 1.0f;
    // Tested before the step: a cap between two steps lets the base end one step above it.
    if (baseTimeSpeed < cap) {
      baseTimeSpeed += kStep;
      GetEngine().save().Save(kSavedGameSpeedKey, baseTimeSpeed);
    }
  }
  SetTimeScale();
}

void UITimescaleChanger::DecreaseTimescale() {
  if (baseTimeSpeed <= kStep) return;
  baseTimeSpeed -= kStep;
  SetTimeScale();
  GetEngine().save().Save(kSavedGameSpeedKey, baseTimeSpeed);
}

void UITimescaleChanger::StartDoubleSpeed(const engine::Box& seconds) {
  const float* length = seconds.As<float>();
  if (!length) return;
  SetTimeScaleAdBtnEnabled(false);
  isDoubleSpeed = true;
  doubleSpeedCooldown = *length;
  SetTimeScale();
}

void UITimescaleChanger::SetTimeScaleAdBtnEnabled(bool isEnabled) {
  if (engine::GameObject* button = timeScaleAdBtn.Get()) button->SetActive(isEnabled);
}

void UITimescaleChanger::PauseGame(bool isPaused) {
  if (isPaused) {
    GetEngine().time().SetTimeScale(0);
    SetTimescaleText();
  } else {
    SetTimeScale();
  }
}

void UITimescaleChanger::TogglePause() { PauseGame(GetEngine().time().timeScale() > 0); }
