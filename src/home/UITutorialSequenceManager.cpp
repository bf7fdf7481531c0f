/*
 * Swaps the current step for the next and, once past the last, hides the overlay's own object; an
 * unset step shows nothing but still counts.
 */
#include "home/UITutorialSequenceManager.h"

void UITutorialSequenceManager::IncreaseStep() {
  const auto count = static_cast<int>(tutorialSteps.size());
  if (currentStep >= 0 && currentStep < count)
    if (auto* step = tutorialSteps[static_cast<size_t>(currentStep)].Get()) step->SetActive(false);
  ++currentStep;
  if (currentStep < count) {
    if (auto* step = tutorialSteps[static_cast<size_t>(currentStep)].Get()) step->SetActive(true);
  } else {
    gameObject().SetActive(false);
  }
}
