/*
 * Draws the challenge window from the profile's challenge state and starts an attempt. The same
 * drawing method serves the first fill, which reads the values from the profile, and a new period,
 * for which the profile calls it through the static instance. Apart from that, a once-a-second
 * step refreshes the countdown. The start button spends a ticket, names the challenge scene as the
 * target and goes through the loading scene.
 */
#include "modes/UIDamageChallengeManager.h"

#include "core/TimeStringFormatter.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "modes/DamageChallengeData.h"
#include "modes/DamageText.h"
#include "modes/PlayerBossChallengerManager.h"
#include "profile/PlayerManager.h"

namespace {

// Null when there is no profile or it has no challenge component; callers test for it.
PlayerBossChallengerManager* Challenge() {
  PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerBossChallengeManager.Get() : nullptr;
}

}  // namespace

void UIMilestoneInfoContainer::SetMilestone(const BossChallengeData& milestone) {
  challengeData = milestone;
  if (auto* text = damageReqText.Get()) text->text = DamageText(milestone.bossHealth);
  SetRewardContainer(milestone);
}

engine::Ref<UIDamageChallengeManager> UIDamageChallengeManager::instance;

// From here on the profile can reach the window when a period ends.
void UIDamageChallengeManager::OnCreate() { instance = this; }

void UIDamageChallengeManager::InitializeChallengeScreen() {
  const PlayerBossChallengerManager* challenge = Challenge();
  if (!challenge) return;
  SetChallengeScreen(static_cast<int>(challenge->currentLeague), challenge->GetCurrentChallengeData(),
                     challenge->currentHighestDamage, challenge->entryTickets);
}

// Can be called again on an open window: the old rows go first, then the rest is rewritten. With
// null challenge data the milestone list ends up empty, while tickets and best damage are still
// shown.
void UIDamageChallengeManager::SetChallengeScreen(int challengeLeague,
                                                  const std::shared_ptr<SOBossDamageChallengeData>& damageChallengeData,
                                                  double currHighestDamage, int entryTickets) {
  engine::Engine& engine = GetEngine();
  for (auto it = uIMilestoneInfoContainers.rbegin(); it != uIMilestoneInfoContainers.rend(); ++it)
    if (UIMilestoneInfoContainer* row = it->Get()) {
      // Off at once, so the rows that replace it are laid out alone.
      row->gameObject().SetActive(false);
      engine.Destroy(row->gameObject());
    }
  // The rows are being destroyed, so the references are dropped before new ones are added.
  uIMilestoneInfoContainers.clear();
  // A negative league becomes a huge unsigned value, so the two upper-bound tests also cover it
  // and leave picture and name unchanged.
  const auto league = static_cast<size_t>(challengeLeague);
  if (auto* image = leagueRankImage.Get(); image && league < leagueSprites.size()) image->sprite = leagueSprites[league];
  if (auto* name = leagueNameText.Get(); name && league < kChallengeLeagueNames.size())
    name->text = std::string(kChallengeLeagueNames[league]) + " League";
  if (damageChallengeData && milestoneContainerPrefab) {
    int i = 0;
    for (const BossChallengeData& milestone : damageChallengeData->bossChallengeDatas) {
      engine::GameObject& root = engine.Instantiate(milestoneContainerPrefab, damageMilestoneContent.Get());
      root.SetName("Milestone" + std::to_string(i++));
      if (auto* row = root.GetComponent<UIMilestoneInfoContainer>()) {
        row->SetMilestone(milestone);
        uIMilestoneInfoContainers.emplace_back(row);
      }
    }
  }
  if (auto* tickets = entryTicketsText.Get()) tickets->text = std::to_string(entryTickets);
  if (auto* button = startButton.Get()) button->interactable = entryTickets > 0;
  if (auto* best = currHighestDamageText.Get()) best->text = DamageText(currHighestDamage);
}

void UIDamageChallengeManager::OnFrame() {
  resetTimeCounter += GetEngine().time().deltaTime();
  // The counter starts at 0, so the time left first appears after a full second and is then
  // renewed about once a second.
  if (resetTimeCounter < 1.0f) return;
  if (const PlayerBossChallengerManager* challenge = Challenge())
    if (auto* text = timeUntilResetText.Get())
      text->text = TimeStringFormatter::FormatTime(challenge->challengeResetDate - GetEngine().clock().Now());
  resetTimeCounter = 0.0f;
}

void UIDamageChallengeManager::StartBtnClicked() {
  PlayerBossChallengerManager* challenge = Challenge();
  // The count is tested again at the click, because UseEntryTicket lowers it without a check of
  // its own.
  if (!challenge || challenge->entryTickets <= 0) return;
  // The ticket is spent and saved before the scene changes, so quitting while it loads does not
  // give it back.
  challenge->UseEntryTicket();
  if (PlayerManager* profile = PlayerManager::instance.Get()) profile->SetSceneToLoad(kChallengeScene);
  GetEngine().LoadScene("LoadScene");
}
