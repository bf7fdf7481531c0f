#include "battle/CharacterStats.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"

engine::Ref<CharacterStats> CharacterStats::instance;

namespace {

using Slot = CharacterStats::Record CharacterStats::*;

// The slot of each upgrade id. Declaration order of the slots differs from id order (OFF009 is the
// split damage, OFF013 the orb count, DEF009 the push strength, UTIL008 the care package heal ...),
// so the mapping is written out id by id.
const std::pair<const char*, Slot> kSlotTable[] = {
    {"OFF001", &CharacterStats::finalUnitDmg},
    {"OFF002", &CharacterStats::finalMaxSpawns},
    {"OFF003", &CharacterStats::finalUnitHP},
    {"OFF004", &CharacterStats::finalSpawnRate},
    {"OFF005", &CharacterStats::finalCritChance},
    {"OFF006", &CharacterStats::finalCritDamage},
    {"OFF007", &CharacterStats::finalMoveRange},
    {"OFF008", &CharacterStats::finalDmgPerMeter},
    {"OFF009", &CharacterStats::finalSplitDmgPercent},
    {"OFF010", &CharacterStats::finalSplitHPPercent},
    {"OFF011", &CharacterStats::finalDeathExplosionDmg},
    {"OFF012", &CharacterStats::finalDeathExplosionRadius},
    {"OFF013", &CharacterStats::finalOrbShotNum},
    {"OFF014", &CharacterStats::finalOrbShotDamage},
    {"DEF001", &CharacterStats::finalBaseHP},
    {"DEF002", &CharacterStats::finalBaseHPRegen},
    {"DEF003", &CharacterStats::finalBaseArmor},
    {"DEF004", &CharacterStats::finalBaseDamageReduction},
    {"DEF005", &CharacterStats::finalRetaliateDamage},
    {"DEF006", &CharacterStats::finalBerserkDamage},
    {"DEF007", &CharacterStats::finalBurningFieldDmg},
    {"DEF008", &CharacterStats::finalBurningFieldRadius},
    {"DEF009", &CharacterStats::finalPushStrength},
    {"DEF010", &CharacterStats::finalPushFrequency},
    {"DEF011", &CharacterStats::finalBarricadeWidth},
    {"DEF012", &CharacterStats::finalBarricadeSpeed},
    {"UTIL001", &CharacterStats::finalCoinGain},
    {"UTIL002", &CharacterStats::finalCoinPerStage},
    {"UTIL003", &CharacterStats::finalRubyGain},
    {"UTIL004", &CharacterStats::finalRubyPerStage},
    {"UTIL005", &CharacterStats::freeDefenseUpgrade},
    {"UTIL006", &CharacterStats::freeOffenseUpgrade},
    {"UTIL007", &CharacterStats::freeUtilityUpgrade},
    {"UTIL008", &CharacterStats::carePackageHealAmt},
    {"UTIL009", &CharacterStats::carePackageMaxHP},
    {"UTIL010", &CharacterStats::carePackageChance},
    {"UTIL011", &CharacterStats::enemyDmgStatSkip},
    {"UTIL012", &CharacterStats::enemyHPStatSkip},
};

float Value(const CharacterStats::Record& slot) { return slot ? slot->finalStat : 0.0f; }

// Whether the run being started is a resumed one whose saved levels must be restored.
bool ResumingRun() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile && profile->isLoadingRun;
}

}  // namespace

Slot CharacterStats::SlotForID(std::string_view id) {
  for (const auto& [slotId, slot] : kSlotTable)
    if (id == slotId) return slot;
  return nullptr;
}

void CharacterStats::OnCreate() {
  instance = this;
  InitializeUpgrade();
}

void CharacterStats::OnDestroyed() {
  // The run's card and weapon buffs live on the shared assets; leaving them there would show them
  // as permanent values in the workshop until the next run.
  ResetAllBuffs();
  if (instance == this) instance.Reset();
}

void CharacterStats::ResetAllBuffs() const {
  if (!upgradeDatabase) return;
  for (const auto& upgrade : upgradeDatabase->GetAllUpgrades()) upgrade->ResetBuff();
}

void CharacterStats::InitializeUpgrade() {
  if (!upgradeDatabase) upgradeDatabase = SOUpgradeDatabase::Loaded();
  if (!upgradeDatabase) {
    engine::Log::PrintError("CharacterStats: no upgrade database loaded");
  } else {
    const bool resuming = ResumingRun();
    StoredUpgradeLevels savedLevels;
    if (resuming)
      savedLevels = GetEngine().save().LoadValid(
          kMidRunUpgradeLevelsKey, StoredUpgradeLevels{},
          [this](const StoredUpgradeLevels& levels) {
            // A run level is bought with coins: none past the one whose price reaches the limit.
            for (const auto& [id, saved] : levels)
              if (const auto upgrade = upgradeDatabase->GetUpgradeByID(id))
                if (saved.level < 0 || saved.level > upgrade->GetMaxCoinLevel()) return false;
            return true;
          },
          "run levels from 0 up to the one whose coin price reaches the 32-bit limit");
    for (const auto& upgrade : upgradeDatabase->GetAllUpgrades()) {
      upgrade->ResetBuff();
      auto record = std::make_shared<UpgradeGameplayData>(upgrade);
      record->level = upgrade->baseLevel;
      if (resuming)
        if (auto saved = savedLevels.find(upgrade->upgradeID); saved != savedLevels.end())
          record->level = saved->second.level;
      record->SetStats();
      if (!gameplayUpgradeData.try_emplace(upgrade->upgradeID, record).second) {
        engine::Log::PrintError("CharacterStats: upgrade id " + upgrade->upgradeID + " repeats; later copy ignored");
        continue;
      }
      upgrade->SetUpgradeData(record);
      AssignUpgradeData(*upgrade, record);
    }
  }
  // A slot whose id the data lacks reads as 0 rather than crashing its readers.
  for (const auto& [id, slot] : kSlotTable) {
    if (this->*slot) continue;
    engine::Log::PrintError(std::string("CharacterStats: no upgrade ") + id + "; its run stat reads 0");
    this->*slot = std::make_shared<UpgradeGameplayData>();
  }
}

void CharacterStats::AssignUpgradeData(const SOUpgrades& upgrade, const Record& gameplayData) {
  if (Slot slot = SlotForID(upgrade.upgradeID)) this->*slot = gameplayData;
}

CharacterStats::Record CharacterStats::GetUpgradeData(std::string_view id) const {
  auto it = gameplayUpgradeData.find(std::string(id));
  return it == gameplayUpgradeData.end() ? nullptr : it->second;
}

int CharacterStats::GetFinalOffenseStat() const {
  return engine::TruncToInt(Value(finalMaxSpawns) * Value(finalUnitDmg) * Value(finalSpawnRate) * Value(finalUnitHP));
}

int CharacterStats::GetFinalDefenseStat() const {
  return engine::TruncToInt(Value(finalBaseHP) * (Value(finalBaseHPRegen) + 1.0f) * (Value(finalBaseArmor) + 1.0f) *
                            (Value(finalBaseDamageReduction) + 1.0f) * 10.0f);
}

void CharacterStats::SetSuperFactoryStats() {
  for (const Record* slot : {&finalSpawnRate, &finalCoinGain, &finalRubyGain})
    if (*slot) (*slot)->SetStats();
}

void CharacterStats::SaveUpgrades() const {
  // The live records, written as their stored map ("map<string,UpgradeGameplayData>") without a copy.
  GetEngine().save().Save(kMidRunUpgradeLevelsKey, gameplayUpgradeData);
}
