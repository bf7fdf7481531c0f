#include "cards/PlayerCardData.h"

#include <algorithm>
#include <limits>

#include "engine/text/Format.h"

PlayerCardData::PlayerCardData(std::string id, int32_t lvl, int32_t copies)
    : levelReqs{0, 2, 5, 8, 12, 20}, cardID(std::move(id)), level(lvl), exp(copies), cardLoadString(cardID + "-card-data") {}

void PlayerCardData::LoadData(engine::SaveStore& store) {
  level = store.LoadInRange<int32_t>(LevelKey(), 0, 0, kMaxLevel);
  exp = store.LoadInRange<int32_t>(ExpKey(), 0, 0, std::numeric_limits<int32_t>::max());
  isEquipped = store.Load<bool>(EquippedKey(), false);
}

void PlayerCardData::SetEquipped(bool equipped, engine::SaveStore& store) {
  isEquipped = equipped;
  store.Save<bool>(EquippedKey(), equipped);
}

void PlayerCardData::AddExp(int32_t expToAdd, engine::SaveStore& store) {
  if (level >= kMaxLevel) return;
  for (int32_t i = 0; i < expToAdd && level < kMaxLevel; ++i) {
    ++exp;
    // A broken save may hold a negative level: it counts as not owned.
    const int32_t need = levelReqs[static_cast<size_t>(level < 0 ? 0 : level)];
    if (exp >= need) LevelUp(store);
  }
  store.Save<int32_t>(ExpKey(), exp);
}

void PlayerCardData::LevelUp(engine::SaveStore& store) {
  level = level < 0 ? 1 : level + 1;
  exp = 0;
  store.Save<int32_t>(LevelKey(), level);
}

std::string PlayerCardData::GetExpString() const {
  if (level >= kMaxLevel) return "MAXED";
  // A card not owned needs its first copy: it reads 0/1, not the "0 more" of its level-0 entry.
  const int32_t need = std::max<int32_t>(1, levelReqs[static_cast<size_t>(level < 0 ? 0 : level)]);
  return engine::Format("{0}/{1}", exp, need);
}
