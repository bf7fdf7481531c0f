/*
 * Keeps a unit's hit points and picks the damage sprite to match. Damage and healing go through
 * SetUnitSprite's thresholds, while SetStats and SetUnitSpriteList show the first sprite directly.
 */
#include "battle/UnitHP.h"

void UnitHP::TakeDamage(float dmg) {
  currHP -= dmg;
  SetUnitSprite();
  if (currHP <= 0.0f && onUnitDeath.HasSubscribers()) onUnitDeath.Invoke();
}

void UnitHP::HealHP(float hp) {
  // Healing counts from a negative value too: -20 healed by 30 gives 10, and 80 healed by 30 with
  // a maximum of 100 gives 100.
  const float healed = currHP + hp;
  currHP = healed < maxHP ? healed : maxHP;
  SetUnitSprite();
}

void UnitHP::SetStats(float hp) {
  maxHP = hp;
  currHP = hp;
  Show(0);
}

void UnitHP::SetUnitSpriteList(std::vector<std::string> sprites) {
  unitSprites = std::move(sprites);
  Show(0);
}

void UnitHP::SetUnitSprite() {
  if (!hasSpriteRenderer) return;
  // The lower threshold comes first because 30 of 100 would also pass the 66 % test.
  if (currHP <= maxHP * 0.33f) {
    Show(2);
  } else if (currHP <= maxHP * 0.66f) {
    Show(1);
  } else {
    Show(0);
  }
}

void UnitHP::Show(size_t index) {
  // The empty check must come first, since size() - 1 would wrap round on an empty list.
  if (!hasSpriteRenderer || unitSprites.empty()) return;
  // A list short of three sprites is a data slip: show the worst state it has.
  shownSprite = unitSprites[index < unitSprites.size() ? index : unitSprites.size() - 1];
  if (auto* renderer = _unitSpriteRenderer.Get()) renderer->sprite = shownSprite;
}
