#pragma once
#include "engine/core/GameObject.h"

// Base of every ultra weapon placed in a run. The weapon manager gives it the values of its three
// stats at their saved levels before its first frame.
class UltraWeaponGameplayPrefab : public engine::Component {
 public:
  float upgradeOneValue() const { return upgradeOneValue_; }
  float upgradeTwoValue() const { return upgradeTwoValue_; }
  float upgradeThreeValue() const { return upgradeThreeValue_; }

  void SetValues(float firstValue, float secondValue, float thirdValue) {
    upgradeOneValue_ = firstValue;
    upgradeTwoValue_ = secondValue;
    upgradeThreeValue_ = thirdValue;
  }

  // The weapon's act.
  virtual void UseAction() = 0;

 private:
  float upgradeOneValue_ = 0.0f;
  float upgradeTwoValue_ = 0.0f;
  float upgradeThreeValue_ = 0.0f;
};
