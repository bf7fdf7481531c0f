#pragma once
#include <vector>

#include "battle/CharacterUnit.h"

// A minion with a range trigger that helps the other minions inside it. Not pooled: a card field
// object owns one, places and revives it; when it dies it is only switched off. It has no army, so
// it is never the front-most minion and ignores the decoy.
//
// Every enter is answered by exactly one exit: the physics layer reports exits to both sides when
// either unit is switched off, and the aura itself lets go of everyone in range when it is switched
// off, so a bonus is never taken twice, nor from a pooled minion's next life.
class AuraCharacterUnit : public CharacterUnit {
 public:
  engine::Ref<engine::GameObject> auraCircle;
  float auraAmt = 0.0f;      // damage bonus fraction, or share of maximum hit points healed per second
  float auraCounter = 0.0f;  // the healer's timer, scaled seconds

  void SetAuraAmt(float newAuraAmt) { auraAmt = newAuraAmt; }
  void Die() override;

  virtual void UnitEnteredRange(CharacterUnit& unit) = 0;
  virtual void UnitExitRange(CharacterUnit& unit) = 0;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Minions whose enter has not had its exit yet, each in the life it entered in.
  const std::vector<engine::UseRef<CharacterUnit>>& InRange() const { return inRange_; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // The minion whose body is `other`: only solid minion shapes reach the aura's trigger.
  CharacterUnit* RangeUnit(engine::Collider& other) const;
  std::vector<engine::UseRef<CharacterUnit>> inRange_;
};

// Raises the damage of the minions in range: each hit of theirs is multiplied by (1 + auraAmt).
class DamageBuffMinion : public AuraCharacterUnit {
 public:
  void UnitEnteredRange(CharacterUnit& unit) override;
  void UnitExitRange(CharacterUnit& unit) override;
};

// Heals every minion in range by auraAmt of its maximum hit points once a scaled second.
class HealerMinion : public AuraCharacterUnit {
 public:
  std::vector<engine::UseRef<CharacterUnit>> unitsInRange;

  void UnitEnteredRange(CharacterUnit& unit) override;
  void UnitExitRange(CharacterUnit& unit) override;
  void CheckAuraAction();

 protected:
  void OnFrame() override;
};

// An aura minion's object: a minion body with the aura's circle and trigger (radius in world
// units) on a child "AuraCircle", drawn with `auraSprite`. T is DamageBuffMinion or HealerMinion.
template <class T>
engine::GameObject& MakeAuraMinion(engine::Scene& scene, engine::GameObject* parent, float radius,
                                   const char* auraSprite);
