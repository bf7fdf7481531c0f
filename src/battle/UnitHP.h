#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/event/Delegate.h"
#include "engine/render/SpriteRenderer.h"

// Hit points of one fighting unit, minion or enemy, with its damage-state sprite and its death
// notification.
class UnitHP : public engine::Component {
 public:
  struct Def {
    bool hasSpriteRenderer = true;  // the template gives the unit a renderer
  };
  UnitHP() = default;
  explicit UnitHP(Def def) : hasSpriteRenderer(def.hasSpriteRenderer) {}

  // Damage-state sprites by id: 0 healthy, 1 damaged, 2 critical.
  std::vector<std::string> unitSprites;
  bool hasSpriteRenderer = true;
  // The sprite id the unit's renderer shows ("" before any is set).
  std::string shownSprite;
  // The unit's renderer, set in the object template; it is given every sprite shown.
  engine::Ref<engine::SpriteRenderer> _unitSpriteRenderer;
  float maxHP = 0.0f;
  float currHP = 0.0f;  // may fall below 0
  // Raised by every hit that leaves currHP at or below 0; the unit's owner makes sure it dies once.
  engine::Delegate<> onUnitDeath;

  float GetCurrHP() const { return currHP; }

  // No floor: currHP may go negative.
  void TakeDamage(float dmg);
  // Up to maxHP.
  void HealHP(float hp);
  // Full hit points at hp; shows the healthy sprite.
  void SetStats(float hp);
  void SetUnitSpriteList(std::vector<std::string> sprites);
  // Critical at or below 33 % of maxHP, damaged at or below 66 %, else healthy.
  void SetUnitSprite();

 private:
  void Show(size_t index);
};
