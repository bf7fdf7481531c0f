/*
 * Keeps one weapon's three stat levels in step with the save and turns them into values and prices
 * through the attached asset. LevelUpgrade and LoadUpgradeLevels share one key built from
 * upgradeID, so the id has to be set before either runs. The codec covers the record itself; after
 * a read the asset has to be attached again and the levels loaded, since Decode brings back no
 * asset.
 */
#include "ultra/UltraUpgradeData.h"

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/save/MemberStream.h"
#include "engine/save/SaveStore.h"

namespace {
constexpr std::array<int32_t, 3> kFirstLevels{1, 1, 1};
}  // namespace

std::string UltraUpgradeLevelsKey(const std::string& upgradeID) { return upgradeID + "-upgrade-levels"; }

UltraUpgradeData::UltraUpgradeData(std::shared_ptr<SOUltraWeaponData> ultraWeaponData)
    : connectedUltraWeaponData(std::move(ultraWeaponData)) {
  // With a null asset the id stays empty and the getters fall back to 0 and -1.
  if (connectedUltraWeaponData) upgradeID = connectedUltraWeaponData->ultraID;
}

void UltraUpgradeData::LevelUpgrade(int upgradeIndex) {
  if (upgradeIndex < 0 || upgradeIndex >= static_cast<int>(upgradeLevels.size())) return;
  auto& level = upgradeLevels[static_cast<size_t>(upgradeIndex)];
  // The add saturates, so a level at the 32-bit limit stays there instead of wrapping negative.
  level = engine::SaturatingAdd(level, 1);
  engine::Engine::Current().save().Save(UltraUpgradeLevelsKey(upgradeID), upgradeLevels);
}

void UltraUpgradeData::LoadUpgradeLevels() {
  upgradeLevels = engine::Engine::Current().save().LoadValid(
      UltraUpgradeLevelsKey(upgradeID), kFirstLevels,
      [this](const std::array<int32_t, 3>& levels) {
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
          // Without an asset or stat there is no upper limit, only the floor of 1. Attach the
          // asset before loading to get the full check.
          const UltraWeaponUpgrade* stat = connectedUltraWeaponData ? connectedUltraWeaponData->Upgrade(i) : nullptr;
          const int32_t level = levels[static_cast<size_t>(i)];
          // One bad level rejects all three: {4, 0, 2} fails on the 0.
          if (level < 1 || (stat && level > stat->GetMaxLevel())) return false;
        }
        return true;
      },
      "levels from 1 up to the one whose core price reaches the 32-bit limit");
}

float UltraUpgradeData::GetValue(int index) const {
  const UltraWeaponUpgrade* stat = connectedUltraWeaponData ? connectedUltraWeaponData->Upgrade(index) : nullptr;
  if (!stat || index >= static_cast<int>(upgradeLevels.size())) return 0.0f;
  return stat->GetValueAtLevel(upgradeLevels[static_cast<size_t>(index)]);
}

int32_t UltraUpgradeData::GetCoreCost(int index) const {
  const UltraWeaponUpgrade* stat = connectedUltraWeaponData ? connectedUltraWeaponData->Upgrade(index) : nullptr;
  if (!stat || index >= static_cast<int>(upgradeLevels.size())) return -1;
  return stat->GetCoreCost(upgradeLevels[static_cast<size_t>(index)]);
}

nlohmann::ordered_json engine::SaveCodec<UltraUpgradeData>::Encode(const UltraUpgradeData& data) {
  return engine::MemberStreamWriter().Add("upgradeID", data.upgradeID).Add("upgradeLevels", data.upgradeLevels).Json();
}

bool engine::SaveCodec<UltraUpgradeData>::Decode(const nlohmann::ordered_json& json, UltraUpgradeData& out) {
  // Filling a local first leaves `out` untouched on failure.
  UltraUpgradeData read;
  bool hasID = false;
  const bool ok = engine::MemberStreamReader()
                      .On("upgradeID",
                          [&](const nlohmann::ordered_json& j) {
                            hasID = engine::SaveCodec<std::string>::Decode(j, read.upgradeID);
                            return hasID;
                          })
                      // Stale levels in the record are tolerated: the levels key replaces them.
                      .On("upgradeLevels", [&](const nlohmann::ordered_json& j) {
                        engine::SaveCodec<std::array<int32_t, 3>>::Decode(j, read.upgradeLevels);
                        return true;
                      })
                      .Read(json);
  // An absent id member never sets hasID, so it is tested besides ok.
  if (!ok || !hasID || read.upgradeID.empty()) return false;
  out = std::move(read);
  return true;
}
