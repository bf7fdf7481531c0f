#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A step-by-step tutorial overlay: one step shown at a time, the overlay hidden after the last.
// The step is kept in memory only; a new home scene starts again at the first.
class UITutorialSequenceManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> tutorialSteps;  // the first starts shown, the others hidden
  int currentStep = 0;

  // The continue button.
  void IncreaseStep();
};
