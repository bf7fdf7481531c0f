/*
 * Flips the sound switch twice and compares its state before and after.
 */
#include "AutoplaySettings.h"

#include "engine/ui/Toggle.h"

bool AutoplaySettingsScreen::VisitOnce() {
  if (visited_) return false;
  // Set before the first press, so a visit that fails is not tried again.
  visited_ = true;
  if (!Press(kGear)) return false;
  const engine::GameObject* object = ui_.Find(kSoundToggle);
  const auto* toggle = object ? object->GetComponent<engine::ui::Toggle>() : nullptr;
  const bool before = toggle && toggle->IsOn();
  const bool flipped = Press(kSoundToggle) && Press(kSoundToggle);
  ui_.WaitFrames(1);
  const bool back = Press(kBack);
  return flipped && back && toggle && toggle->IsOn() == before;
}
