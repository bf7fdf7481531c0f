#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"

// The home screen's quest panel: today's current quest, its progress and its claim button. It hides
// itself once the day's five are claimed.
class UIQuestManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> claimButton;  // interactable only once the goal is reached
  engine::Ref<engine::ui::Text> dailyQuestNumText;
  engine::Ref<engine::ui::Text> currentQuestText;
  engine::Ref<engine::ui::Text> gemRewardText;
  engine::Ref<engine::ui::UIParticleBurst> gemParticleImage;
  std::shared_ptr<GameEvent> onDailyQuestClaim;

  // Accepts a DailyQuestInfo, or an empty payload (all done: hides the panel).
  void OnQuestUpdate(const engine::Box& data);
  void OnQuestClaim();

 protected:
  void OnFirstFrame() override;
};
