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

void UIHomeTopRowManager::SetRubiesOwned(const engine::Box& data) { Show(rubiesOwnedText, data); }
void UIHomeTopRowManager::SetGemsOwned(const engine::Box& data) { Show(gemsOwnedText, data); }
void UIHomeTopRowManager::SetCoresOwned(const engine::Box& data) { Show(coreOwnedText, data); }
