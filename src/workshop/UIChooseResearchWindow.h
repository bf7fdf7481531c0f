#pragma once
#include <cstdint>
#include <memory>

#include "core/GameEvent.h"
#include "core/UIWindow.h"
#include "engine/core/Object.h"
#include "progression/SOResearch.h"

class UIResearchInProgressContainer;

// The research choice window: the four research lists, opened for one free lab slot. Choosing an
// entry pays its ruby price and starts it in that slot.
class UIChooseResearchWindow : public UIWindow {
 public:
  engine::Ref<UIResearchInProgressContainer> progressContainer;  // nothing reads it
  int32_t researchIndex = 0;                                     // the slot the window chooses for
  std::shared_ptr<GameEvent> onMessageShow;                      // "Insufficient Rubies"
  std::shared_ptr<GameEvent> onPlayerRubyChange;                 // nothing fires it

  void ChooseResearchIndex(int index);
  // Too few rubies: the message, and the window stays open. Otherwise the price and the start land
  // in one save, charged only if the slot took the research, and the window closes. Clicks that
  // arrive while it closes are ignored: the slot is already chosen for.
  void ChooseResearch(const std::shared_ptr<SOResearch>& research);

  void OpenWindow() override;
  void CloseWindow() override;
  void AfterCloseAnim() override;
  bool IsClosing() const { return closing_; }

 protected:
  // Hidden mid-close (the lab left), the close animation never ends: finish the close now.
  void OnDisable() override;

 private:
  bool closing_ = false;
};
