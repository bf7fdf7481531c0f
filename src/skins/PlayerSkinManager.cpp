/*
 * Keeps the player's saved skin records and the equipped variant in step with the skin data, and
 * answers the battle's and the profile's questions from them. On creation the stored collection is
 * loaded and topped up before the equipped variant is read, because that read asks whether the
 * variant is owned. Unlocking and buying both go through OwnAndSave and then Announce, so
 * listeners hear of a skin after it has been saved. Equipping stores the choice and refreshes a
 * cached line, from which the battle's sprite names are taken.
 */
#include "skins/PlayerSkinManager.h"

#include <algorithm>

#include "core/RewardDisplayInfo.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveCodecs.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"

engine::Ref<PlayerSkinManager> PlayerSkinManager::instance;

namespace {

// False for a null database as well, so callers that tolerate missing skin data have to test for
// that themselves first.
bool IsVariantOf(const SOSkinDatabase* database, const SkinInfo& info) {
  const auto line = database ? database->GetSkinByID(info.skinID) : nullptr;
  return line && line->Set(info.tierNum);
}

}  // namespace

void PlayerSkinManager::OnCreate() {
  if (instance && instance.Get() != this) return;
  instance = this;
  BattleLinks::equippedSkin = this;
  if (!allSkins) allSkins = SOSkinDatabase::Loaded();
  LoadSkins();
}

void PlayerSkinManager::OnDestroyed() {
  // Only the copy held by `instance` clears the links, so destroying a later duplicate leaves the
  // first one in service.
  if (instance.Get() != this) return;
  instance.Reset();
  if (BattleLinks::equippedSkin.Get() == this) BattleLinks::equippedSkin.Reset();
}

void PlayerSkinManager::LoadSkins() {
  engine::SaveStore& store = GetEngine().save();
  StoredSkinLines data = store.Load(kOwnedSkinsKey, StoredSkinLines{});
  // Taken before the loop fills `data`; afterwards a new player would look like one with stored
  // records.
  const bool firstStart = data.empty();
  // A record for every line of the data, found by id: a line added anywhere in the data, or one
  // whose stored record went missing, gets a fresh one; records of lines the data dropped stay.
  bool added = false;
  if (allSkins) {
    for (const auto& line : allSkins->allSkins) {
      if (!line || data.contains(line->skinID)) continue;
      data[line->skinID] = PlayerSkinLineData{};
      added = true;
    }
  }
  // The move has to come before Record and SaveSkins, which work on the member and not on the
  // local.
  allSkinData = std::move(data);
  // Without skin data `added` stays false, so nothing is unlocked or saved here and an empty store
  // still counts as a first start next time.
  if (firstStart && added)
    if (PlayerSkinData* first = Record(SOSkinDatabase::kFirstSkinID, 0)) first->UnlockSkin();
  if (added) SaveSkins();

  if (store.KeyExists(kEquippedSkinInfoKey)) {
    // Only a variant of the data that the player owns can have been equipped.
    equippedSkinInfo_ = store.LoadValid(
        kEquippedSkinInfoKey, SkinInfo(SOSkinDatabase::kFirstSkinID, 0),
        [this](const SkinInfo& info) {
          return !allSkins || (IsVariantOf(allSkins.get(), info) && IsSkinUnlocked(info.skinID, info.tierNum));
        },
        "an owned skin variant of the skin data");
  } else {
    equippedSkinInfo_ = SkinInfo(SOSkinDatabase::kFirstSkinID, 0);
    store.Save(kEquippedSkinInfoKey, equippedSkinInfo_);
  }
  SetEquippedSkin();
}

void PlayerSkinManager::SetEquippedSkin() {
  // Without skin data (a test profile) there is nothing to show and nothing to fall back to.
  if (allSkins && !IsVariantOf(allSkins.get(), equippedSkinInfo_)) {
    GetEngine().log().Warning("equipped skin " + equippedSkinInfo_.skinID + " tier " +
                              std::to_string(equippedSkinInfo_.tierNum) + " is not in the skin data; showing " +
                              SOSkinDatabase::kFirstSkinID + " tier 0");
    // Replaced in memory only; this method does not write the stored choice.
    equippedSkinInfo_ = SkinInfo(SOSkinDatabase::kFirstSkinID, 0);
  }
  // Has to follow each change of equippedSkinInfo_, or equippedSkin() would look up the new tier
  // in the old line. The shared pointer also keeps the line alive behind the raw pointer
  // equippedSkin() returns.
  equippedLine_ = allSkins ? allSkins->GetSkinByID(equippedSkinInfo_.skinID) : nullptr;
}

const SkinSet* PlayerSkinManager::equippedSkin() const {
  return equippedLine_ ? equippedLine_->Set(equippedSkinInfo_.tierNum) : nullptr;
}

void PlayerSkinManager::SaveSkins() { GetEngine().save().Save(kOwnedSkinsKey, allSkinData); }

// Uses find and not operator[], so asking about an unknown id does not add a record that the next
// save would store.
PlayerSkinData* PlayerSkinManager::Record(const std::string& skinID, int skinTier) {
  auto it = allSkinData.find(skinID);
  return it == allSkinData.end() ? nullptr : it->second.Variant(skinTier);
}

const PlayerSkinData* PlayerSkinManager::GetPlayerSkinData(const std::string& skinID, int skinTier) const {
  // Record changes nothing itself; it is non-const because it hands out a mutable pointer, and the
  // return type here makes that const again.
  return const_cast<PlayerSkinManager*>(this)->Record(skinID, skinTier);
}

bool PlayerSkinManager::IsSkinUnlocked(const std::string& skinID, int skinTier) const {
  const PlayerSkinData* record = GetPlayerSkinData(skinID, skinTier);
  return record && record->isOwned;
}

int32_t PlayerSkinManager::GetOrbsOwned(const std::string& skinID) const {
  auto it = allSkinData.find(skinID);
  return it == allSkinData.end() ? 0 : it->second.skinLineOrbsOwned;
}

int32_t PlayerSkinManager::GetSkinLineKillReq(const std::string& skinID) const {
  int owned = 0;
  for (int tier = 0; tier < SOSkin::kTierCount; ++tier)
    if (IsSkinUnlocked(skinID, tier)) ++owned;
  // With no variant owned the index would be -1, a huge number as size_t, so it is clamped to 0
  // and gives 200. Three owned variants read index 2, the last entry, so a larger kTierCount needs
  // a longer killReqs.
  return killReqs[static_cast<size_t>(std::max(owned - 1, 0))];
}

float PlayerSkinManager::GetOwnedSkinRubyMultiplier() const {
  float m = 1.0f;
  if (!allSkins) return m;
  // Walks the skin data and not the records, so a kept record of a dropped line adds nothing.
  // Owned variants at levels 1 and 3 give 1 + 0.25 + 0.75 = 2.
  for (const auto& line : allSkins->allSkins) {
    if (!line) continue;
    for (int tier = 0; tier < SOSkin::kTierCount; ++tier) {
      const PlayerSkinData* record = GetPlayerSkinData(line->skinID, tier);
      if (record && record->isOwned) m += static_cast<float>(record->skinLevel) * 0.25f;
    }
  }
  return m;
}

bool PlayerSkinManager::OwnAndSave(const SkinInfo& info) {
  if (!IsVariantOf(allSkins.get(), info)) {
    GetEngine().log().Warning("UnlockSkin: no skin " + info.skinID + " tier " + std::to_string(info.tierNum));
    return false;
  }
  // Adds a record if the line has none. The check above has ruled out negative tiers, which the
  // casts to size_t below depend on.
  PlayerSkinLineData& line = allSkinData[info.skinID];
  // A stored line may hold fewer variants than the data: grow it to reach this one.
  if (line.skinVariantData.size() <= static_cast<size_t>(info.tierNum))
    line.skinVariantData.resize(static_cast<size_t>(info.tierNum) + 1);
  line.skinVariantData[static_cast<size_t>(info.tierNum)].UnlockSkin();
  SaveSkins();
  return true;
}

void PlayerSkinManager::Announce(const SkinInfo& info) {
  const auto line = allSkins ? allSkins->GetSkinByID(info.skinID) : nullptr;
  const SkinSet* set = line ? line->Set(info.tierNum) : nullptr;
  if (!set) return;
  FireEvent(onRewardReceived,
            engine::Box(RewardDisplayInfo{set->skinSprites.empty() ? std::string() : set->skinSprites[0],
                                          "SKIN UNLOCKED<br>" + line->skinLineName + " - " + set->skinName}));
}

void PlayerSkinManager::Unlock(const SkinInfo& info) {
  if (OwnAndSave(info)) Announce(info);
}

void PlayerSkinManager::UnlockSkin(const engine::Box& data) {
  if (const auto* info = data.As<SkinInfo>()) Unlock(*info);
}

void PlayerSkinManager::Equip(const SkinInfo& info) {
  if (!IsVariantOf(allSkins.get(), info)) {
    GetEngine().log().Warning("EquipSkin: no skin " + info.skinID + " tier " + std::to_string(info.tierNum));
    return;
  }
  equippedSkinInfo_ = info;
  GetEngine().save().Save(kEquippedSkinInfoKey, equippedSkinInfo_);
  SetEquippedSkin();
}

void PlayerSkinManager::EquipSkin(const engine::Box& data) {
  if (const auto* info = data.As<SkinInfo>()) Equip(*info);
}

void PlayerSkinManager::OnGameplayEnemyKilled() {
  if (PlayerSkinData* record = Record(equippedSkinInfo_.skinID, equippedSkinInfo_.tierNum)) record->AddKillCount();
}

PlayerSkinManager::Purchase PlayerSkinManager::BuySkin(const SkinInfo& info, int32_t gemCost,
                                                       PlayerCurrencyManager& wallet) {
  // IsVariantOf goes first: it is false for a null database or an unknown line, which is why the
  // next test can dereference both directly.
  if (!IsVariantOf(allSkins.get(), info) || IsSkinUnlocked(info.skinID, info.tierNum) || gemCost < 0)
    return Purchase::Refused;
  // A line that is won elsewhere does not sell its first variant.
  if (info.tierNum == 0 && !allSkins->GetSkinByID(info.skinID)->isUnlockedByGems) return Purchase::Refused;
  if (!wallet.CanAffordGems(gemCost)) return Purchase::CannotAfford;
  // The state to return to if storing the purchase throws.
  const PlayerSkinLineData before = allSkinData[info.skinID];
  try {
    // Spans both the collection save and the charge, and ends with the try block, so Announce runs
    // after it.
    engine::SaveStore::Batch batch(GetEngine().save());
    OwnAndSave(info);
    // A charge is a negative reward: a cost of 50 is passed as -50. Negative costs were refused
    // above, so the negation can neither add gems nor overflow.
    wallet.OnGemsRewarded(engine::Box(int32_t{-gemCost}));
  } catch (...) {
    // Nothing was stored: the variant stays locked in memory too.
    allSkinData[info.skinID] = before;
    throw;
  }
  Announce(info);
  return Purchase::Done;
}

std::string PlayerSkinManager::FactorySkinSprite() const {
  const SkinSet* set = equippedSkin();
  return set ? set->factorySkin : std::string("tower");
}

std::vector<std::string> PlayerSkinManager::UnitSkinSprites() const {
  const SkinSet* set = equippedSkin();
  // The fallback repeats one picture so that each of the three hit-point states still has an
  // entry.
  return set ? set->skinSprites : std::vector<std::string>{"minion", "minion", "minion"};
}
