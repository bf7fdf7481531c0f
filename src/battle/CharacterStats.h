#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/save/OrderedMap.h"
#include "progression/SOUpgradeDatabase.h"
#include "progression/UpgradeGameplayData.h"

// The run stats: one run record per upgrade, built when the battle scene is created, filed in 38
// named slots by upgrade id. Battle code reads slot->finalStat when it needs the number, so a level
// bought, a free level or a buff takes effect at the next read.
class CharacterStats : public engine::Component {
 public:
  using Record = std::shared_ptr<UpgradeGameplayData>;
  struct Def {
    // Null: the game's database from the asset registry.
    std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  };
  CharacterStats() = default;
  explicit CharacterStats(Def def) : upgradeDatabase(std::move(def.upgradeDatabase)) {}

  static engine::Ref<CharacterStats> instance;

  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  engine::OrderedMap<std::string, Record> gameplayUpgradeData;

  // Slots, in the game's declaration order (not the id order: see the id table in the .cpp).
  Record finalUnitDmg, finalMaxSpawns, finalUnitHP, finalSpawnRate, finalCritChance, finalCritDamage, finalMoveRange,
      finalDmgPerMeter, finalSplitHPPercent, finalSplitDmgPercent, finalDeathExplosionDmg, finalDeathExplosionRadius,
      finalOrbShotDamage, finalOrbShotNum;
  Record finalBaseHP, finalBaseHPRegen, finalBaseArmor, finalBaseDamageReduction, finalRetaliateDamage,
      finalBerserkDamage, finalBurningFieldDmg, finalBurningFieldRadius, finalPushFrequency, finalPushStrength,
      finalBarricadeWidth, finalBarricadeSpeed;
  Record finalCoinGain, finalCoinPerStage, finalRubyGain, finalRubyPerStage, freeDefenseUpgrade, freeOffenseUpgrade,
      freeUtilityUpgrade, carePackageChance, carePackageHealAmt, carePackageMaxHP, enemyHPStatSkip, enemyDmgStatSkip;

  // Builds every record: buffs emptied, level from baseLevel or the resumed run's saved level.
  void InitializeUpgrade();
  // Files the record in the slot of the upgrade's id; an id outside the table fills no slot.
  void AssignUpgradeData(const SOUpgrades& upgrade, const Record& gameplayData);
  // The run record of that id, or null.
  Record GetUpgradeData(std::string_view id) const;
  int GetFinalOffenseStat() const;
  int GetFinalDefenseStat() const;
  // Recomputes spawn rate, coin gain and ruby gain after the super factory changes their buffs.
  void SetSuperFactoryStats();
  // Writes every run record under "mid-run-upgrade-levels".
  void SaveUpgrades() const;

  // The slot member for an upgrade id, or null for an id outside the table.
  static Record CharacterStats::*SlotForID(std::string_view id);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void ResetAllBuffs() const;
};
