// The ultra weapon half of PlayerUpgradesManager: the unlocked weapons, their unlock and the offer.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "ultra/UltraUnlockPrices.h"

void PlayerUpgradesManager::LoadUltraWeapons() {
  if (!ultraWeaponDatabase) ultraWeaponDatabase = SOUltraWeaponDatabase::Loaded();
  unlockedUltraData.clear();
  ultraDataWithoutWeapon_.clear();
  const StoredUltraWeapons stored = GetEngine().save().Load(kUnlockedUltraWeaponsKey, StoredUltraWeapons{});
  for (const auto& [key, record] : stored) {
    auto weapon = ultraWeaponDatabase ? ultraWeaponDatabase->GetUltraWeaponByID(key) : nullptr;
    if (!weapon) {
      // The run and the screen need the asset; the record waits in the save for a data set that has it.
      engine::Log::PrintWarning("PlayerUpgradesManager: unlocked ultra weapon " + key +
                                " is not in the ultra weapon data; kept in the save, left out of play");
      ultraDataWithoutWeapon_.try_emplace(key, record);
      continue;
    }
    auto live = std::make_shared<UltraUpgradeData>(record);
    live->SetConnectedUltraWeaponData(std::move(weapon));
    live->LoadUpgradeLevels();
    unlockedUltraData.try_emplace(key, std::move(live));
  }
}

void PlayerUpgradesManager::SaveUnlockedUltraWeapons() {
  StoredUltraWeapons stored;
  for (const auto& [key, record] : unlockedUltraData) stored.try_emplace(key, *record);
  for (const auto& [key, record] : ultraDataWithoutWeapon_) stored.try_emplace(key, record);
  GetEngine().save().Save(kUnlockedUltraWeaponsKey, stored);
}

std::shared_ptr<UltraUpgradeData> PlayerUpgradesManager::AddUnlockedRecord(
    const std::shared_ptr<SOUltraWeaponData>& weapon) {
  auto record = std::make_shared<UltraUpgradeData>(weapon);
  unlockedUltraData.try_emplace(record->upgradeID, record);
  return record;
}

void PlayerUpgradesManager::UnlockUltraWeapon(const engine::Box& data) {
  const auto* asked = data.As<SOUltraWeaponData>();
  if (!asked || !ultraWeaponDatabase) return;
  // The database's own asset for that id, whichever copy was sent.
  auto weapon = ultraWeaponDatabase->GetUltraWeaponByID(asked->ultraID);
  if (!weapon || unlockedUltraData.contains(weapon->ultraID)) return;
  auto record = AddUnlockedRecord(weapon);
  try {
    SaveUnlockedUltraWeapons();
  } catch (...) {
    unlockedUltraData.erase(record->upgradeID);  // memory follows the save
    throw;
  }
  FireEvent(onUltraWeaponUnlocked, engine::Box(record));
}

std::optional<int32_t> PlayerUpgradesManager::NextUltraUnlockPrice() const {
  return UltraUnlockPrice(static_cast<int>(unlockedUltraData.size()));
}

PlayerUpgradesManager::UltraUnlockResult PlayerUpgradesManager::PurchaseUltraWeaponUnlock(
    const std::shared_ptr<SOUltraWeaponData>& asked) {
  auto weapon = asked && ultraWeaponDatabase ? ultraWeaponDatabase->GetUltraWeaponByID(asked->ultraID) : nullptr;
  if (!weapon) return UltraUnlockResult::UnknownWeapon;
  // A second confirm of the same pick.
  if (unlockedUltraData.contains(weapon->ultraID)) return UltraUnlockResult::AlreadyUnlocked;
  const std::optional<int32_t> price = NextUltraUnlockPrice();
  if (!price) return UltraUnlockResult::NoPrice;
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!wallet) return UltraUnlockResult::NoWallet;
  // Tested now, not when the offer was opened: the cores may have changed since.
  if (!wallet->CanAffordCores(*price)) return UltraUnlockResult::CannotAfford;

  const int32_t coresBefore = wallet->cores;
  // In the dictionary before the wallet announces the new total, so a listener that confirms again
  // finds the weapon unlocked.
  auto record = AddUnlockedRecord(weapon);
  try {
    engine::SaveStore::Batch batch(GetEngine().save());
    wallet->OnCoresRewarded(engine::Box(-*price));
    SaveUnlockedUltraWeapons();
  } catch (...) {
    // Nothing landed in the save; memory follows it.
    unlockedUltraData.erase(record->upgradeID);
    wallet->SetCoresDirectCheat(coresBefore);
    throw;
  }
  FireEvent(onUltraWeaponUnlocked, engine::Box(record));
  return UltraUnlockResult::Unlocked;
}

bool PlayerUpgradesManager::PurchaseUltraUpgradeLevel(UltraUpgradeData& record, int upgradeIndex) {
  auto it = unlockedUltraData.find(record.upgradeID);
  if (it == unlockedUltraData.end() || it->second.get() != &record) return false;
  const int32_t price = record.GetCoreCost(upgradeIndex);
  if (price < 0) return false;
  PlayerManager* profile = PlayerManager::instance.Get();
  PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!wallet || !wallet->CanAffordCores(price)) return false;
  const int32_t coresBefore = wallet->cores;
  const auto levelsBefore = record.upgradeLevels;
  try {
    engine::SaveStore::Batch batch(GetEngine().save());
    record.LevelUpgrade(upgradeIndex);
    wallet->OnCoresRewarded(engine::Box(-price));
  } catch (...) {
    record.upgradeLevels = levelsBefore;
    wallet->SetCoresDirectCheat(coresBefore);
    throw;
  }
  return true;
}

std::vector<std::shared_ptr<SOUltraWeaponData>> PlayerUpgradesManager::GetThreeLockedUltraWeapons() {
  std::vector<std::shared_ptr<SOUltraWeaponData>> locked;
  if (ultraWeaponDatabase)
    for (const auto& weapon : ultraWeaponDatabase->allUltraWeapons)
      if (weapon) locked.push_back(weapon);
  for (const auto& [key, record] : unlockedUltraData) {
    auto it = std::find_if(locked.begin(), locked.end(), [&](const auto& w) { return w->ultraID == key; });
    if (it != locked.end()) locked.erase(it);
  }
  // The same seed for the same unlock count keeps the offer across restarts. A generator of its
  // own: reseeding the global one would replay every later draw of the game.
  const PlayerManager* profile = PlayerManager::instance.Get();
  const int64_t seed = static_cast<int64_t>(profile ? profile->playerSeed : 0) +
                       static_cast<int64_t>(unlockedUltraData.size());
  engine::Random random(static_cast<uint32_t>(seed));

  std::vector<std::shared_ptr<SOUltraWeaponData>> offer;
  // At most three, but only two of three locked ones.
  for (size_t picks = 1; !locked.empty(); ++picks) {
    const int r = random.Range(0, static_cast<int>(locked.size()));
    offer.push_back(locked[static_cast<size_t>(r)]);
    locked.erase(locked.begin() + r);
    if (!(picks - 1 < std::min<size_t>(2, locked.size()))) break;
  }
  return offer;
}
