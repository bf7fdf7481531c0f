/*
 * Computes an upgrade's value and next price from its level, and turns the record into display
 * text and saved JSON. Run records add the profile's permanent level, looked up by upgrade id on
 * each call, while the ruby methods use the record's own level alone. Changing the level does not
 * refresh the cached price and value: SetStats or SetRubyStats must follow, as in
 * LevelUpRubyLevel. A decoded record has no connected upgrade, so both setters leave its numbers
 * as stored.
 */
#include "progression/UpgradeGameplayData.h"

#include "engine/core/Engine.h"
#include "engine/math/Numeric.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Format.h"
#include "progression/PlayerUpgradesManager.h"

namespace {

// The permanent level of an upgrade id, if the profile has a record of it.
bool PermanentLevel(const std::string& id, int32_t& out) {
  // Returning false leaves out untouched, so SetStats counts no permanent level then.
  PlayerUpgradesManager* manager = PlayerUpgradesManager::OfProfile();
  if (!manager) return false;
  const auto record = manager->GetUpgradeData(id);
  if (!record) return false;
  out = record->level;
  return true;
}

// UpgradeID returns a reference, so the empty id needs storage that outlives the call.
const std::string kNoId;

}  // namespace

std::string PlayerUpgradeKey(const std::string& upgradeID) { return "player-upgrade-" + upgradeID; }

const std::string& UpgradeGameplayData::UpgradeID() const {
  return connectedTowerUpgrade ? connectedTowerUpgrade->upgradeID : kNoId;
}

void UpgradeGameplayData::SetStats() {
  if (connectedTowerUpgrade) {
    const SOUpgrades& upgrade = *connectedTowerUpgrade;
    int32_t total = level;
    int32_t permanent = 0;
    // Run level 3 with permanent level 5 gives the value at level 8, but the price below is still
    // that of run level 3.
    if (PermanentLevel(upgrade.upgradeID, permanent)) total = engine::SaturatingAdd(level, permanent);
    finalStat = upgrade.GetValueAtLevel(total);
    currCost = CoinPriceAtLevel(upgrade.costRateOfGrowth, upgrade.baseUpgradeCost, level);
  }
  // Raised last, so subscribers find the new value and price; it fires without a connected upgrade
  // too.
  if (onUpgradedEvent.HasSubscribers()) onUpgradedEvent.Invoke("Fired");
}

void UpgradeGameplayData::SetRubyStats() {
  if (!connectedTowerUpgrade) return;
  finalStat = connectedTowerUpgrade->GetValueAtLevel(level);
  currCost = connectedTowerUpgrade->GetRubyCostAtLevel(level);
}

void UpgradeGameplayData::LevelUpRubyLevel() {
  level = engine::SaturatingAdd(level, 1);
  // With no upgrade the id is empty and the key would be the bare prefix, shared by all such
  // records, so nothing is saved.
  if (connectedTowerUpgrade) engine::Engine::Current().save().Save<int32_t>(PlayerUpgradeKey(UpgradeID()), level);
  SetRubyStats();
}

std::string UpgradeGameplayData::GetStatString() const {
  if (!connectedTowerUpgrade) return engine::FormatPattern(finalStat, "0.##");
  int32_t permanent = 0;
  if (PermanentLevel(UpgradeID(), permanent))
    return connectedTowerUpgrade->ReturnCurrValue(engine::SaturatingAdd(level, permanent));
  return connectedTowerUpgrade->ReturnCurrValue(level);
}

std::string UpgradeGameplayData::GetHomeStatString() const {
  if (!connectedTowerUpgrade) return engine::FormatPattern(finalStat, "0.##");
  const SOUpgrades& upgrade = *connectedTowerUpgrade;
  int32_t permanent = 0;
  // Without a permanent record the upgrade would stand at its default permanent level.
  if (!PermanentLevel(UpgradeID(), permanent)) permanent = upgrade.baseLevel;
  // A fresh run starts at its base run level on top of the permanent one; the workshop shows that
  // value, then the one the next permanent level gives.
  const int32_t start = engine::SaturatingAdd(upgrade.baseLevel, permanent);
  // Base level 1 and permanent level 4 show the values at levels 5 and 6.
  return upgrade.ReturnCurrValue(start) + "<sprite=4>" + upgrade.ReturnCurrValue(engine::SaturatingAdd(start, 1));
}

nlohmann::ordered_json engine::SaveCodec<UpgradeGameplayData>::Encode(const UpgradeGameplayData& data) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["upgradeID"] = data.UpgradeID();
  json["level"] = data.level;
  json["currCost"] = data.currCost;
  json["finalStat"] = engine::SaveCodec<float>::Encode(data.finalStat);
  return json;
}

// Writes the text directly, without building a JSON object; keep its fields and their order the
// same as in Encode.
void engine::SaveCodec<UpgradeGameplayData>::EncodeText(const UpgradeGameplayData& data, std::string& out) {
  out.append("{\"upgradeID\":");
  engine::SaveCodec<std::string>::EncodeText(data.UpgradeID(), out);
  out.append(",\"level\":");
  engine::SaveCodec<int32_t>::EncodeText(data.level, out);
  out.append(",\"currCost\":");
  engine::SaveCodec<int32_t>::EncodeText(data.currCost, out);
  out.append(",\"finalStat\":");
  engine::SaveCodec<float>::EncodeText(data.finalStat, out);
  out += '}';
}

bool engine::SaveCodec<UpgradeGameplayData>::Decode(const nlohmann::ordered_json& json, UpgradeGameplayData& out) {
  if (!json.is_object() || !json.contains("level")) return false;
  int32_t level = 0;
  // Decoded into a local first, so a failed read leaves out as it was.
  if (!engine::SaveCodec<int32_t>::Decode(json["level"], level)) return false;
  // The reset also drops any connected upgrade and subscribers that out held.
  out = UpgradeGameplayData();
  out.level = level;
  // Price and value are always recomputed; keep what was stored only as a record of it.
  if (json.contains("currCost")) engine::SaveCodec<int32_t>::Decode(json["currCost"], out.currCost);
  if (json.contains("finalStat")) engine::SaveCodec<float>::Decode(json["finalStat"], out.finalStat);
  return true;
}
