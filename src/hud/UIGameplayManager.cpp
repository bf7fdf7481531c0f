/*
 * Shows rewarded offers to players with enough runs behind them. OnFrame adds unpaused real time
 * to a counter; when it is full, ShowRandomAdBtn starts a sequence that draws a container, shows
 * it, waits and hides it. Draws take indices out of a shared list that is refilled once empty. The
 * two buttons at the end fire their event with a length in seconds.
 */
#include "hud/UIGameplayManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

void UIGameplayManager::OnFirstFrame() {
  // The counter starts partway, so the first wait is 120 - 60 = 60 seconds; a start of 30 would
  // make it 90.
  showAdCounter = kFirstOfferAt;
  ResetAdButtonsAvailable();
}

void UIGameplayManager::OnFrame() {
  const PlayerManager* player = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = player ? player->playerTrackedStats.Get() : nullptr;
  if (!tracked || tracked->totalRuns < kRunsBeforeOffers) return;
  const engine::Time& time = GetEngine().time();
  if (time.timeScale() <= 0) return;
  showAdCounter += time.RealTimeWhileUnpaused();
  if (showAdCounter >= kOfferInterval) {
    showAdCounter = 0;
    ShowRandomAdBtn();
  }
}

void UIGameplayManager::ResetAdButtonsAvailable() {
  for (size_t i = 0; i < allRewardedAdContainers.size(); ++i) availableAdContainerIndex.push_back(static_cast<int32_t>(i));
}

RewardedAdContainer* UIGameplayManager::GetRandomAvailableAdContainer() {
  if (availableAdContainerIndex.empty()) return nullptr;
  // Over 0 to count - 1 exclusive: the last entry comes only when it is the only one left.
  const int last = static_cast<int>(availableAdContainerIndex.size()) - 1;
  const int p = last > 0 ? engine::Random::Global().Range(0, last) : 0;
  const int32_t index = availableAdContainerIndex[static_cast<size_t>(p)];
  std::erase(availableAdContainerIndex, index);
  // Refilled at once, so the next call finds the list empty only when there are no containers.
  if (availableAdContainerIndex.empty()) ResetAdButtonsAvailable();
  return allRewardedAdContainers[static_cast<size_t>(index)].Get();
}

void UIGameplayManager::ShowRandomAdBtn() {
  if (allRewardedAdContainers.empty()) return;
  StartSequence(ShowAdSequence());
}

engine::Sequence UIGameplayManager::ShowAdSequence() {
  const engine::Ref<RewardedAdContainer> container = GetRandomAvailableAdContainer();
  if (RewardedAdContainer* c = container.Get()) c->gameObject().SetActive(true);
  co_await engine::WaitRealSeconds{kOfferShownSeconds};
  // Fetched again, since the container may be gone after the wait.
  if (RewardedAdContainer* c = container.Get()) c->gameObject().SetActive(false);
}

void UIAdFor2xRubyBtn::RewardBuff() { FireEvent(on2xRubyAdBuff, engine::Box(secondsToBuff)); }

void UIAdForGameSpeedBtn::RewardDoubleSpeed() { FireEvent(onTempDoubleSpeed, engine::Box(kBoostSeconds)); }
