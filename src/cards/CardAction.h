#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "progression/UpgradeEnums.h"

class SOUpgrades;

// One way a card changes the coming run. Actions are shared designer data (one per card and
// action), so the run-start call names the card's object in the run scene; field objects are made
// in that object's scene.
class CardAction {
 public:
  static constexpr int kMaxLevel = 6;

  virtual ~CardAction() = default;
  std::vector<float> amtAtLevel;  // amount at level 1..6, at positions 0..5
  std::string actionDesc;         // "{VALUE}" is replaced by the formatted amount
  UpgradeDisplayType displayType = UpgradeDisplayType::Decimal;

  // Applies the action at a level from 1 to 6 (the card has clamped it).
  virtual void UseAction(int level, engine::GameObject& cardObject) = 0;
  // The description at a level: actionDesc with "{VALUE}" replaced; Percentage shows a x 100 "%".
  virtual std::string GetActionDesc(int level) const;
  // The amount at a level, clamped into 1..6; 0 when the list has no entry for it.
  float AmountAt(int level) const;
};

// Adds a temporary buff to an upgrade asset and recomputes the run's record of it, so the run value
// includes the buff at once.
class BuffStatCardAction : public CardAction {
 public:
  std::shared_ptr<SOUpgrades> upgradeToBuff;
  BuffType buffType = BuffType::Multiply;
  void UseAction(int level, engine::GameObject& cardObject) override;
  // The bare amount ("2.5", or "2.5x" for a multiplier); actionDesc is not used.
  std::string GetActionDesc(int level) const override;
};

// One extra life for the tower; the amount is the invincibility time after that life is used.
class ExtraLifeCardAction : public CardAction {
 public:
  void UseAction(int level, engine::GameObject& cardObject) override;
};

// A field object from a registered template at the world origin, given the amount.
class ObjectSpawnCardAction : public CardAction {
 public:
  std::string prefabToSpawn;  // template id (engine::TemplateRegistry); its root holds a CardPrefabSpawn
  void UseAction(int level, engine::GameObject& cardObject) override;
};

// A beam cannon from a registered template at the world origin, given the amount.
class BeamCannonCardAction : public CardAction {
 public:
  std::string beamCannonPrefab;  // template id; its root holds a CardPrefabSpawn
  void UseAction(int level, engine::GameObject& cardObject) override;
};

// The tower's reactive shield; the amount is its cooldown in seconds.
class ReactiveShieldCardAction : public CardAction {
 public:
  void UseAction(int level, engine::GameObject& cardObject) override;
};
