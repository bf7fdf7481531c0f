/*
 * Turns a card's level into an amount and applies it to the run. Each action looks its number up
 * with AmountAt, then passes it to an upgrade asset, to the tower or to a newly made field object.
 * Descriptions use the same lookup, so the text and the effect draw on the same number.
 */
#include "cards/CardAction.h"

#include <algorithm>

#include "battle/CharacterDefense.h"
#include "cards/CardPrefabSpawn.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "progression/SOUpgrades.h"
#include "progression/UpgradeGameplayData.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains the searched
  // text cannot loop forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// A field object from a template id, at the world origin, given the amount. An id no module
// registered (a data set ahead of its field objects) places nothing and says so once per run start.
void SpawnFieldObject(const std::string& templateId, float amount, engine::GameObject& cardObject) {
  engine::Engine& engine = cardObject.GetEngine();
  auto& templates = engine::TemplateRegistry::Of(engine);
  if (!templates.Has(templateId)) {
    engine::Log::PrintError("card " + cardObject.Name() + ": no field object " + engine::SingleQuoted(templateId));
    return;
  }
  engine::GameObject& object = templates.Instantiate(templateId);
  // Overrides whatever position the template gave its root.
  object.SetPosition({0.0f, 0.0f, 0.0f});
  // An object whose root has no CardPrefabSpawn stays on the field without an amount.
  if (auto* spawn = object.GetComponent<CardPrefabSpawn>()) spawn->SetValue(amount);
}

}  // namespace

float CardAction::AmountAt(int level) const {
  const int clamped = std::clamp(level, 1, kMaxLevel);
  const auto index = static_cast<size_t>(clamped - 1);
  // Level 3 reads position 2; with only two entries listed, that gives 0 rather than the last
  // entry.
  return index < amtAtLevel.size() ? amtAtLevel[index] : 0.0f;
}

std::string CardAction::GetActionDesc(int level) const {
  const float a = AmountAt(level);
  // A percentage amount of 0.25 is scaled to 25 before it is formatted.
  const std::string value = displayType == UpgradeDisplayType::Percentage ? engine::FormatFloat(a * 100.0f) + "%"
                                                                          : engine::FormatFloat(a);
  return ReplaceAll(actionDesc, "{VALUE}", value);
}

void BuffStatCardAction::UseAction(int level, engine::GameObject&) {
  if (!upgradeToBuff) return;
  const float a = AmountAt(level);
  if (buffType == BuffType::Addition)
    upgradeToBuff->AddBuffAddition(a);
  else
    upgradeToBuff->AddBuffMultiplier(a);
  // The buff has to be on the asset before SetStats recomputes the record. If the record no longer
  // exists, the buff stays on the asset and nothing is recomputed.
  if (auto record = upgradeToBuff->connectedGameplayData.lock()) record->SetStats();
}

std::string BuffStatCardAction::GetActionDesc(int level) const {
  // displayType is not consulted here, so a buff is never shown as a percentage.
  const std::string value = engine::FormatFloat(AmountAt(level));
  return buffType == BuffType::Addition ? value : value + "x";
}

void ExtraLifeCardAction::UseAction(int level, engine::GameObject&) {
  if (CharacterDefense* tower = CharacterDefense::instance.Get()) {
    // The level does not change the number of lives: it is one at level 1 and at level 6, and only
    // the invincibility time varies.
    tower->AddExtraLife(1);
    tower->SetExtraLifeInvincibilityTime(AmountAt(level));
  }
}

void ObjectSpawnCardAction::UseAction(int level, engine::GameObject& cardObject) {
  SpawnFieldObject(prefabToSpawn, AmountAt(level), cardObject);
}

void BeamCannonCardAction::UseAction(int level, engine::GameObject& cardObject) {
  // Takes the same path as ObjectSpawnCardAction, so an unregistered id is logged and places
  // nothing.
  SpawnFieldObject(beamCannonPrefab, AmountAt(level), cardObject);
}

void ReactiveShieldCardAction::UseAction(int level, engine::GameObject&) {
  // With no tower in the scene the action does nothing.
  if (CharacterDefense* tower = CharacterDefense::instance.Get()) tower->SetReactiveShield(AmountAt(level));
}
