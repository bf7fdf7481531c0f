/*
 * Carries the boss's damage from the fight to the screen and then into the profile. The tracker
 * copies the boss's total each frame and fires an event when it changed, and the text component
 * turns that event into a label. At the end, the panel reads the tracker's last value and offers
 * it as the period's best.
 */
#include "modes/UIDamageChallengeGameOverManager.h"

#include "battle/CharacterDefense.h"
#include "battle/GameplayManager.h"
#include "engine/core/Engine.h"
#include "modes/DamageChallengeBossEnemy.h"
#include "modes/DamageText.h"
#include "modes/PlayerBossChallengerManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

// Announces the starting value, because the late frame fires only on a change and listeners would
// otherwise hear nothing until the first hit.
void DamageChallengeDamageTracker::OnFirstFrame() { FireEvent(onDamageDealtChanged, engine::Box(damageDealt)); }

void DamageChallengeDamageTracker::OnLateFrame() {
  // Tested before the boss is read, so damage that lands after the tower's fall is not counted. A
  // tower that is gone freezes the score too.
  if (const CharacterDefense* t = tower.Get(); !t || t->isDead) return;
  const DamageChallengeBossEnemy* b = boss.Get();
  // An exact comparison of doubles works here because damageDealt is a plain copy of the boss's
  // total, never a sum of its own.
  if (!b || b->damageTaken == damageDealt) return;
  damageDealt = b->damageTaken;
  FireEvent(onDamageDealtChanged, engine::Box(damageDealt));
}

void UIDamageDealtText::OnDamageDealtChanged(const engine::Box& data) {
  const double* damage = data.As<double>();
  if (!damage) return;
  if (auto* text = damageDealtText.Get()) text->text = DamageText(*damage);
}

void UIDamageChallengeGameOverManager::SetScreen() {
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerBossChallengerManager* challenge = profile ? profile->playerBossChallengeManager.Get() : nullptr;
  // Must be written before RecordHighestDamage. With a best of 500 and an attempt of 800, the
  // panel shows the 500 and only then does the profile's best become 800.
  if (auto* text = previousHighestDamageText.Get())
    text->text = DamageText(challenge ? challenge->currentHighestDamage : 0.0);
  if (challenge)
    if (const DamageChallengeDamageTracker* tracker = damageTracker.Get()) challenge->RecordHighestDamage(tracker->damageDealt);
  // The stage reached counts as the tier's best; the challenge's own scene has no stages to count.
  const GameplayManager* run = GameplayManager::instance.Get();
  PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  if (run && tracked) tracked->SetHighestStageReached(run->stageNum());
}

void UIDamageChallengeGameOverManager::HomeBtnClicked() {
  if (PlayerManager* profile = PlayerManager::instance.Get()) profile->SetSceneToLoad("HomeScene");
  GetEngine().LoadScene("LoadScene");
}
