#pragma once
#include <functional>
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Covers a home section until stage `reqStage` of tier `reqTier` (counted from 1) has been reached;
// the hub hides it once the section is open.
class UILockOverlay : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> reqText;
  int reqTier = 1;
  int reqStage = 0;
  std::shared_ptr<GameEvent> onMessageShow;  // string
  std::function<void()> onSectionOpen;       // the section's own reaction to being open; may be empty

  void SetLockText();
  // A tap on the overlay says what opens the section.
  void OnClick();
  int GetReqTier() const { return reqTier; }
  int GetReqStage() const { return reqStage; }
};
