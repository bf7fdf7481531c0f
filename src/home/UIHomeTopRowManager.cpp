/*
 * Three amount labels take boxed ints through one shared path: the first frame sends the wallet's
 * balances through the same setters as later events, so both obey the hold. During a hold a setter
 * stores the value instead of showing it, and the release shows what was stored.
 */
#include "home/UIHomeTopRowManager.h"

#include <cstdint>
#include <string>

#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

void Show(const engine::Ref<engine::ui::Text>& label, const engine::Box& data) {
  const int32_t* amount = data.As<int32_t>();
  if (auto* text = label.Get(); text && amount) text->text = std::to_string(*amount);
}

}  // namespace

void UIHomeTopRowManager::OnFirstFrame() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!wallet) return;
  SetRubiesOwned(engine::Box(wallet->rubies));
  SetGemsOwned(engine::Box(wallet->gems));
  SetCoresOwned(engine::Box(wallet->cores));
}

// A later amount replaces the pending one: 100 and then 120 during a hold leave 120, and the label
// goes straight to it on release.
void UIHomeTopRowManager::Set(Amount& amount, const engine::Box& data) {
  const int32_t* value = data.As<int32_t>();
  if (!value) return;
  if (held_)
    amount.pending = *value;
  else
    Show(this->*amount.label, data);
}

void UIHomeTopRowManager::SetRubiesOwned(const engine::Box& data) { Set(rubies_, data); }
void UIHomeTopRowManager::SetGemsOwned(const engine::Box& data) { Set(gems_, data); }
void UIHomeTopRowManager::SetCoresOwned(const engine::Box& data) { Set(cores_, data); }

void UIHomeTopRowManager::HoldDisplay(const engine::Box& data) {
  const bool* hold = data.As<bool>();
  if (!hold) return;
  held_ = *hold;
  if (held_) return;
  for (Amount* amount : {&rubies_, &gems_, &cores_}) {
    // An amount with no event during the hold has nothing pending, so its label keeps its text.
    if (!amount->pending) continue;
    Show(this->*amount->label, engine::Box(*amount->pending));
    amount->pending.reset();
  }
}
