/*
 * Plays one attempt by pressing buttons and stepping frames, then copies the results out of the
 * live objects before leaving through the end panel. Each early return hands back the visit as
 * filled so far, so entered stays false unless the challenge scene became active.
 */
#include "AutoplayChallenge.h"

#include <utility>

#include "AutoplayHome.h"
#include "modes/DamageChallengeScene.h"
#include "modes/PlayerBossChallengerManager.h"
#include "modes/UIDamageChallengeGameOverManager.h"
#include "profile/PlayerManager.h"

namespace {

constexpr const char* kChallengeButton = "HomeCanvas/Sections/HomeScreen/ChallengeBtn";
constexpr const char* kStartButton = "HomeCanvas/ChallengeWindow/Content/Panel/StartBtn";
constexpr const char* kEndHomeButton = "ChallengeCanvas/GameOver/Panel/Box/HomeBtn";
constexpr float kScreenTimeout = 10.0f;

// Looked up anew before and after the attempt, as a scene change lies between; null without a
// profile.
PlayerBossChallengerManager* Challenge() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerBossChallengeManager.Get() : nullptr;
}

}  // namespace

AutoplayChallenge::Visit AutoplayChallenge::VisitChallenge() {
  Visit visit;
  const PlayerBossChallengerManager* challenge = Challenge();
  if (!challenge || challenge->entryTickets <= 0) return visit;
  if (!ui_.IsShown(kChallengeButton) && !autoplay_home::OpenHomeTab(ui_, "Home", error_)) return visit;
  if (!Press(kChallengeButton)) return visit;
  if (!ui_.WaitUntilShown(kStartButton, kScreenTimeout) || !Press(kStartButton)) return visit;
  if (!ui_.WaitUntil([&] { return engine_.ActiveScene().Name() == kDamageChallengeScene; }, kScreenTimeout)) return visit;
  visit.entered = true;
  // Steps at most 324000 frames (60 x 60 x 90); the figures below are read even if the panel never
  // showed.
  engine_.StepUntil([&] { return ui_.IsShown(kEndHomeButton); }, kMaxAttemptFrames);
  // Must come before the Home press, which leaves the scene that holds the tracker.
  if (const auto* tracker = engine_.FindComponent<DamageChallengeDamageTracker>()) visit.damage = tracker->damageDealt;
  if (const PlayerBossChallengerManager* c = Challenge()) {
    visit.ticketsLeft = c->entryTickets;
    visit.best = c->currentHighestDamage;
  }
  if (!Press(kEndHomeButton)) return visit;
  ui_.WaitUntilShown(autoplay_home::kHomeTab, kScreenTimeout);
  return visit;
}
