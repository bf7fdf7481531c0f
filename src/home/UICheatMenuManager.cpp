/*
 * Shows the loaded profile's amounts in the debug window's fields and writes the confirmed ones
 * back. Each currency field stands alone: text that is no whole 32-bit number leaves that currency
 * unchanged while the others are still applied. Without a loaded profile, neither filling nor
 * confirming does anything.
 */
#include "home/UICheatMenuManager.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

namespace {

void Fill(const engine::Ref<engine::ui::InputField>& field, int value) {
  if (auto* f = field.Get()) f->SetText(std::to_string(value));
}

// A missing field and unreadable text give the same empty result, so the caller skips both alike.
std::optional<int32_t> Read(const engine::Ref<engine::ui::InputField>& field) {
  const auto* f = field.Get();
  return f ? UICheatMenuManager::ParseWholeNumber(f->GetText()) : std::nullopt;
}

}  // namespace

// Accepts surrounding blanks and one sign: " +12 " gives 12, while "1.5", "-" and an empty text
// give nothing.
std::optional<int32_t> UICheatMenuManager::ParseWholeNumber(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // from_chars would take a minus sign itself, so without this check "--3" would lose one sign
  // above, be read as -3 and come out as 3.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  // Read in 64 bits because the sign is applied afterwards: the digits of -2147483648 alone do not
  // fit in 32 bits. Numbers too long even for 64 bits end in the error check.
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

void UICheatMenuManager::SetInitialValues() {
  PlayerManager* profile = PlayerManager::instance.Get();
  if (!profile) return;
  if (const PlayerCurrencyManager* wallet = profile->playerCurrencyManager.Get()) {
    Fill(rubiesInputField, wallet->rubies);
    Fill(gemsInputField, wallet->gems);
    Fill(coresInputField, wallet->cores);
  }
  if (const PlayerTrackedStats* tracked = profile->playerTrackedStats.Get()) {
    const int tier = tracked->highestTierIndexUnlocked;
    Fill(tierInputField, tier);
    // A tier outside the list leaves the stage field untouched.
    if (tier >= 0 && static_cast<size_t>(tier) < tracked->highestStageReached.size())
      Fill(stageInputField, tracked->highestStageReached[static_cast<size_t>(tier)]);
  }
}

void UICheatMenuManager::ConfirmCheatValues() {
  PlayerManager* profile = PlayerManager::instance.Get();
  if (!profile) return;
  if (const auto* toggle = timescaleCheatToggle.Get()) profile->SetTimescaleCheat(toggle->IsOn());
  // Every amount alike: saved together and announced, so the top row shows them at once.
  engine::SaveStore::Batch batch(GetEngine().save());
  if (PlayerCurrencyManager* wallet = profile->playerCurrencyManager.Get()) {
    if (auto rubies = Read(rubiesInputField)) wallet->SetRubiesCheat(*rubies);
    if (auto gems = Read(gemsInputField)) wallet->SetGemsCheat(*gems);
    if (auto cores = Read(coresInputField)) wallet->SetCoresCheat(*cores);
  }
  PlayerTrackedStats* tracked = profile->playerTrackedStats.Get();
  const auto tier = Read(tierInputField);
  const auto stage = Read(stageInputField);
  // Tier and stage count as a pair: if either is unreadable, neither is applied. With 5 tiers,
  // only 0 to 4 are accepted.
  if (tracked && tier && stage && *tier >= 0 && *tier < tracked->TierCount())
    tracked->SetTierStageReachedCheat(*tier, *stage);
}
