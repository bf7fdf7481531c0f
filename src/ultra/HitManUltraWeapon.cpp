/*
 * Makes the squad once, on the first frame, and keeps it inactive; a use switches those same hit
 * men on, waits, and switches them off again. Only then does it set canLowerCooldown.
 */
#include "ultra/HitManUltraWeapon.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

void HitManUltraWeapon::OnFirstFrame() {
  if (cooldown == 0.0f) cooldown = upgradeThreeValue();
  cooldownCounter = cooldown;
  if (upgradeTwoValue() <= 0.0f || !hitManMinionPrefab) return;
  // 2 gives two hit men, 2.5 gives three.
  for (int i = 0; static_cast<float>(i) < upgradeTwoValue(); ++i) {
    engine::GameObject& copy = GetEngine().Instantiate(hitManMinionPrefab, &gameObject());
    HitManMinion* hitMan = copy.GetComponent<HitManMinion>();
    if (!hitMan) {
      engine::Log::PrintError("HitManUltraWeapon: the hit man template has no HitManMinion");
      // Further copies would come from the same template, so the loop ends at the first bad one.
      GetEngine().Destroy(copy);
      return;
    }
    copy.SetActive(false);  // they wait off the field until summoned
    spawnedHitmanMinions.emplace_back(hitMan);
    hitMan->SetDamageAmt(upgradeOneValue());
  }
}

void HitManUltraWeapon::UseAction() { StartSequence(SummonHitmanMinions()); }

engine::Sequence HitManUltraWeapon::SummonHitmanMinions() {
  for (const auto& hitMan : spawnedHitmanMinions)
    if (HitManMinion* h = hitMan.Get()) h->gameObject().SetActive(true);
  co_await engine::WaitSeconds{kSummonSeconds};
  // Each Ref is read again after the wait, since a hit man may be gone by now.
  for (const auto& hitMan : spawnedHitmanMinions)
    if (HitManMinion* h = hitMan.Get()) h->gameObject().SetActive(false);
  canLowerCooldown = true;
}
