/*
 * Sets up the aura minion on the first frame, then respawns it from OnFrame once the counter is
 * full and the minion is inactive.
 */
#include "cards/AuraUnitSpawner.h"

#include "battle/BattleLinks.h"
#include "battle/CharacterMinionManager.h"
#include "battle/CharacterStats.h"
#include "battle/UnitHP.h"
#include "engine/core/Engine.h"

void AuraUnitSpawner::OnFirstFrame() {
  AuraCharacterUnit* minion = auraMinion.Get();
  if (!minion) return;
  if (const EquippedSkinLink* skin = BattleLinks::equippedSkin.Get())
    if (UnitHP* hp = minion->unitHP.Get()) hp->SetUnitSpriteList(skin->UnitSkinSprites());
  minion->gameObject().SetActive(false);
  minion->auraAmt = actionValue;
  // Starting with a full counter lets the first OnFrame spawn without a wait.
  spawnCounter = kRespawnTime;
}

void AuraUnitSpawner::OnFrame() {
  // The counter also runs while the minion is up: one that falls 5 seconds after spawning waits 10
  // more, one that falls after 20 returns on the next frame.
  spawnCounter += GetEngine().time().deltaTime();
  AuraCharacterUnit* minion = auraMinion.Get();
  if (minion && spawnCounter >= kRespawnTime && !minion->gameObject().ActiveSelf()) SpawnUnit();
}

void AuraUnitSpawner::SpawnUnit() {
  AuraCharacterUnit* minion = auraMinion.Get();
  if (!minion) return;
  // The minion is placed and set up while still inactive, and switched on last.
  minion->gameObject().SetPosition(kSpawnPos);
  minion->SetUnit(CharacterStats::instance.Get());
  minion->gameObject().SetActive(true);
  spawnCounter = 0.0f;
}
