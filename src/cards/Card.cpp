/*
 * Runs or describes a card's actions in list order, skipping null entries.
 */
#include "cards/Card.h"

#include <algorithm>

void Card::UseAllCardActions(int level, engine::GameObject& cardObject) const {
  if (level < 1) return;
  const int clamped = std::min(level, CardAction::kMaxLevel);
  for (const auto& action : cardActions)
    if (action) action->UseAction(clamped, cardObject);
}

std::string Card::GetActionDescAtLevel(int level) const {
  // There is no lower bound here: a level below 1 reaches the actions, where AmountAt raises it to
  // 1, so an unowned card still gets a description.
  const int clamped = std::min(level, CardAction::kMaxLevel);
  std::string out;
  for (const auto& action : cardActions)
    if (action) out += action->GetActionDesc(clamped);
  return out;
}
