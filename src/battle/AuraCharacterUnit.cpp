/*
 * Turns contacts with a child circle's trigger into paired enter and exit calls for the minions
 * near an aura minion. The inRange_ list ties the two together: an enter adds a unit, and the exit
 * hook runs only for a unit taken off that list, by a trigger exit or when the aura is disabled.
 * One subclass changes damage directly in the hooks, while the other keeps its own list there and
 * heals it from a timer. The template at the end builds the object for either.
 */
#include "battle/AuraCharacterUnit.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/BattleLinks.h"
#include "battle/CharacterMinionManager.h"
#include "battle/MinionArmyScene.h"
#include "battle/UnitBody.h"
#include "battle/UnitHP.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

// ---------------------------------------------------------------- aura minion

void AuraCharacterUnit::OnFirstFrame() {
  CharacterUnit::OnFirstFrame();
  if (const EquippedSkinLink* skin = BattleLinks::equippedSkin.Get())
    if (UnitHP* hp = unitHP.Get()) hp->SetUnitSpriteList(skin->UnitSkinSprites());
}

void AuraCharacterUnit::OnFrame() {
  CharacterUnit::OnFrame();
  // Set again after each base update, so no rotation the ring picked up there remains.
  if (engine::GameObject* circle = auraCircle.Get()) circle->SetRotationZ(0.0f);
}

void AuraCharacterUnit::Die() {
  // No death effect, no split minions, no explosion and no pool: its card object revives it.
  if (isDead) return;
  // Set before the object is switched off, so a Die call made while it is being disabled returns
  // at the check above.
  isDead = true;
  gameObject().SetActive(false);
}

void AuraCharacterUnit::OnDisable() {
  CharacterUnit::OnDisable();
  std::vector<engine::UseRef<CharacterUnit>> leaving;
  // The list is emptied before the hooks run, so a trigger exit reported for the same unit during
  // or after the loop finds no entry and the hook is not called twice.
  leaving.swap(inRange_);
  for (const auto& life : leaving)
    if (CharacterUnit* unit = life.Get()) UnitExitRange(*unit);
}

CharacterUnit* AuraCharacterUnit::RangeUnit(engine::Collider& other) const {
  if (other.IsTrigger()) return nullptr;  // another aura's trigger over this minion's body
  CharacterUnit* unit = other.gameObject().GetComponent<CharacterUnit>();
  // An aura does not count its own body, so it neither buffs nor heals itself.
  return unit == this ? nullptr : unit;
}

void AuraCharacterUnit::OnTriggerEnter(engine::Collider& other) {
  CharacterUnit* unit = RangeUnit(other);
  // A unit recorded while the aura is disabled would get its bonus after OnDisable has already let
  // everyone go.
  if (!unit || !IsActiveAndEnabled()) return;
  inRange_.emplace_back(unit);
  UnitEnteredRange(*unit);
}

void AuraCharacterUnit::OnTriggerExit(engine::Collider& other) {
  CharacterUnit* unit = RangeUnit(other);
  if (!unit) return;
  // The search compares lives, not just addresses, so a reused minion does not match the entry of
  // its earlier life.
  const engine::UseRef<CharacterUnit> life(unit);
  auto it = std::find(inRange_.begin(), inRange_.end(), life);
  if (it == inRange_.end()) return;  // already let go
  inRange_.erase(it);
  UnitExitRange(*unit);
}

// ---------------------------------------------------------------- damage buff

void DamageBuffMinion::UnitEnteredRange(CharacterUnit& unit) { unit.BuffDamage(auraAmt); }
// Both hooks read auraAmt when called, so it must stay unchanged while units are in range for the
// removal to pass the amount that was added.
void DamageBuffMinion::UnitExitRange(CharacterUnit& unit) { unit.RemoveBuffDamage(auraAmt); }

// ---------------------------------------------------------------- healer

void HealerMinion::UnitEnteredRange(CharacterUnit& unit) { unitsInRange.emplace_back(&unit); }

void HealerMinion::UnitExitRange(CharacterUnit& unit) {
  const engine::UseRef<CharacterUnit> life(&unit);
  if (auto it = std::find(unitsInRange.begin(), unitsInRange.end(), life); it != unitsInRange.end())
    unitsInRange.erase(it);
}

void HealerMinion::OnFrame() {
  AuraCharacterUnit::OnFrame();
  CheckAuraAction();
}

void HealerMinion::CheckAuraAction() {
  // The timer also runs with nobody in range: a unit entering at 0.9 is healed about 0.1 s later.
  auraCounter += GetEngine().time().deltaTime();
  if (auraCounter < 1.0f) return;
  for (const auto& life : unitsInRange)
    if (CharacterUnit* unit = life.Get()) unit->HealByPercent(auraAmt);
  // Time past the second is not carried over: with 0.3 s frames the counter reaches 1.2 on the
  // fourth, heals once and restarts from 0.
  auraCounter = 0.0f;
}

// ---------------------------------------------------------------- template

template <class T>
engine::GameObject& MakeAuraMinion(engine::Scene& scene, engine::GameObject* parent, float radius,
                                   const char* auraSprite) {
  auto& unit = MakeUnitBody<T>(scene, MinionBody("AuraMinion", parent, 12));
  engine::GameObject& root = unit.gameObject();
  unit.unitHP.Get()->SetUnitSpriteList({"minion", "minion_damaged", "minion_critical"});

  // The ring: a sprite 2 units across at scale 1, so the scale is the radius.
  auto& circle = scene.CreateObject("AuraCircle", &root);
  circle.SetLocalPosition({});
  circle.SetLocalScale(radius);
  circle.AddComponent<engine::SpriteRenderer>(auraSprite, engine::Color::White(), 8);
  // The trigger scales with the sprite: at radius 3 the ring is 6 units across and the trigger
  // reaches 3.
  circle.AddComponent<engine::Collider>(battle_shapes::Circle(1.0f, BattleLayers::MinionDetectTrigger, true));
  unit.auraCircle = &circle;
  return root;
}

// The template's body is in this source file, so each T used elsewhere needs an instantiation here
// to link.
template engine::GameObject& MakeAuraMinion<DamageBuffMinion>(engine::Scene&, engine::GameObject*, float,
                                                              const char*);
template engine::GameObject& MakeAuraMinion<HealerMinion>(engine::Scene&, engine::GameObject*, float, const char*);
