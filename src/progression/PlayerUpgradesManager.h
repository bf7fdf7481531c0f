#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/save/OrderedMap.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/UpgradeGameplayData.h"
#include "ultra/SOUltraWeaponDatabase.h"
#include "ultra/UltraUpgradeData.h"

// The permanent upgrade levels of the profile: one record per upgrade, loaded from
// "player-upgrade-" + id (default: the upgrade's baseLevel, not written back). A profile manager on
// the profile root; created after the research levels are loaded, since the first prices read them.
// It also keeps the unlocked ultra weapons (loaded last, after the permanent records), unlocks them
// and draws the offer of locked ones.
class PlayerUpgradesManager : public engine::Component {
 public:
  struct Def {
    // Null: the game's database from the asset registry.
    std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
    // Null: the game's ultra weapon database from the asset registry.
    std::shared_ptr<SOUltraWeaponDatabase> ultraWeaponDatabase = nullptr;
    std::shared_ptr<GameEvent> onUltraWeaponUnlocked = nullptr;
  };
  PlayerUpgradesManager() = default;
  explicit PlayerUpgradesManager(Def def)
      : upgradeDatabase(std::move(def.upgradeDatabase)),
        ultraWeaponDatabase(std::move(def.ultraWeaponDatabase)),
        onUltraWeaponUnlocked(std::move(def.onUltraWeaponUnlocked)) {}

  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  engine::OrderedMap<std::string, std::shared_ptr<UpgradeGameplayData>> allPlayerUpgradeData;

  // The permanent record of that id, or null when the database has no such upgrade.
  std::shared_ptr<UpgradeGameplayData> GetUpgradeData(std::string_view id) const;
  // A free permanent level (no caller in the game yet): raised, saved and repriced like a bought one.
  void AdDirectUpgrade(std::string_view id);

  // The permanent records of the live profile root (PlayerManager::instance), or null.
  static PlayerUpgradesManager* OfProfile();

  // Ultra weapons.
  std::shared_ptr<SOUltraWeaponDatabase> ultraWeaponDatabase;
  // The unlocked weapons by ultraID, in unlock order; every record has its weapon asset attached.
  engine::OrderedMap<std::string, std::shared_ptr<UltraUpgradeData>> unlockedUltraData;
  std::shared_ptr<GameEvent> onUltraWeaponUnlocked;  // the new UltraUpgradeData, after each unlock

  // Response: an SOUltraWeaponData is unlocked for free (levels {1, 1, 1}), the dictionary saved and
  // onUltraWeaponUnlocked fired. Anything else, an id the database lacks or one already unlocked
  // changes nothing. A player's unlock goes through PurchaseUltraWeaponUnlock instead.
  void UnlockUltraWeapon(const engine::Box& data);

  enum class UltraUnlockResult { Unlocked, UnknownWeapon, AlreadyUnlocked, NoPrice, NoWallet, CannotAfford };
  // The player's unlock of a weapon picked from the offer: tests the wallet's cores against the
  // price at the current unlock count, then takes the cores and unlocks the weapon in one atomic
  // save. On any other result nothing is charged, saved or fired.
  UltraUnlockResult PurchaseUltraWeaponUnlock(const std::shared_ptr<SOUltraWeaponData>& weapon);
  // Core price of the next unlock; nullopt once the price table is used up.
  std::optional<int32_t> NextUltraUnlockPrice() const;
  // One level of stat 0, 1 or 2 of an unlocked weapon for its core price at the current level:
  // false (nothing charged or saved) when the record is not this profile's, the index or the
  // weapon's stat is missing, or the wallet lacks the cores. Level and charge land in one save.
  bool PurchaseUltraUpgradeLevel(UltraUpgradeData& record, int upgradeIndex);

  // The offer of locked weapons: reseeds the global generator with the player seed plus the unlock
  // count, then draws without repeats from the locked weapons in database order. Offers 1, 2, 2 and
  // 3 weapons for 1, 2, 3 and 4 or more locked ones; none when every weapon is unlocked.
  std::vector<std::shared_ptr<SOUltraWeaponData>> GetThreeLockedUltraWeapons();

 protected:
  void OnCreate() override;

 private:
  void BuildRecords();
  void LoadUltraWeapons();
  std::shared_ptr<UltraUpgradeData> AddUnlockedRecord(const std::shared_ptr<SOUltraWeaponData>& weapon);
  void SaveUnlockedUltraWeapons();
  // Stored records whose id the database no longer holds: kept out of play but written back, so a
  // weapon missing from one data set is not lost from the save.
  StoredUltraWeapons ultraDataWithoutWeapon_;
};
