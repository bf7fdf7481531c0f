/*
 * Fills the daily quest panel from quest updates and sends the claim back as an event. The first
 * frame asks the quest manager to fire its current state, so the panel is first filled by the same
 * response as later updates.
 */
#include "home/UIQuestManager.h"

#include <string>

#include "home/DailyQuestInfo.h"
#include "home/PlayerQuestsManager.h"
#include "profile/PlayerManager.h"

void UIQuestManager::OnFirstFrame() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  if (PlayerQuestsManager* quests = profile ? profile->playerQuestManager.Get() : nullptr) quests->FireQuestInfo();
}

void UIQuestManager::OnQuestUpdate(const engine::Box& data) {
  const DailyQuestInfo* info = data.As<DailyQuestInfo>();
  // A box of another type is ignored, but a null box passes on to the next check and hides the
  // panel.
  if (!data.IsNull() && !info) return;
  if (!info || info->dailyQuestIndex >= SOQuestDatabase::kDailyQuestCount || !info->quest) {
    gameObject().SetActive(false);
    return;
  }
  // The index counts from 0, so index 4 reads "Daily 5/5".
  if (auto* text = dailyQuestNumText.Get()) text->text = "Daily " + std::to_string(info->dailyQuestIndex + 1) + "/5";
  if (auto* text = currentQuestText.Get())
    text->text = info->quest->GetQuestDesc(info->finalReq) + " " + std::to_string(info->questProgress) + "/" + std::to_string(info->finalReq);
  if (auto* text = gemRewardText.Get()) text->text = "<sprite name=gem>" + std::to_string(info->gemRewardNum);
  if (info->questProgress >= info->finalReq)
    if (auto* button = claimButton.Get()) button->interactable = true;
}

void UIQuestManager::OnQuestClaim() {
  if (auto* burst = gemParticleImage.Get()) burst->Play();
  // Switched off before the event fires, so an update sent in answer to the claim can switch it on
  // again.
  if (auto* button = claimButton.Get()) button->interactable = false;
  FireEvent(onDailyQuestClaim);
}
