#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLinks.h"
#include "core/GameEvent.h"
#include "engine/event/Box.h"
#include "skins/PlayerSkinData.h"
#include "skins/SOSkin.h"
#include "skins/SkinInfo.h"

class PlayerCurrencyManager;

inline constexpr const char* kEquippedSkinInfoKey = "equipped-skin-info";

// The player's skins, a profile manager reached through `instance`: one saved record per skin line
// with its three variants, and the equipped variant. It gives the battle the equipped pictures (the
// tower and every minion take them when they start) and the profile the owned-skin ruby multiplier.
//
// Lines are looked up by id everywhere. A stored id the data no longer has, or an equipped variant
// that is missing, falls back to "SKIN001" tier 0 rather than reading past a list.
class PlayerSkinManager : public EquippedSkinLink {
 public:
  struct Def {
    // Null: the game's database from the asset registry.
    std::shared_ptr<SOSkinDatabase> allSkins{};
    std::shared_ptr<GameEvent> onRewardReceived{};  // RewardDisplayInfo, at the end of each unlock
  };
  PlayerSkinManager() = default;
  explicit PlayerSkinManager(Def def)
      : allSkins(std::move(def.allSkins)), onRewardReceived(std::move(def.onRewardReceived)) {}

  // The first copy created; a later copy neither loads nor saves anything.
  static engine::Ref<PlayerSkinManager> instance;

  std::shared_ptr<SOSkinDatabase> allSkins;
  static constexpr std::array<int32_t, 3> killReqs{200, 150, 100};
  StoredSkinLines allSkinData;
  std::shared_ptr<GameEvent> onRewardReceived;

  const SkinInfo& equippedSkinInfo() const { return equippedSkinInfo_; }
  // The equipped variant's asset record; null only without skin data.
  const SkinSet* equippedSkin() const;

  // 1 + 0.25 x the level of every owned variant of every line of the data.
  float GetOwnedSkinRubyMultiplier() const;
  bool IsSkinUnlocked(const std::string& skinID, int skinTier) const;
  // Null for a line or tier without a record.
  const PlayerSkinData* GetPlayerSkinData(const std::string& skinID, int skinTier) const;
  int32_t GetOrbsOwned(const std::string& skinID) const;
  // 200 with none or one variant of the line owned, 150 with two, 100 with three.
  int32_t GetSkinLineKillReq(const std::string& skinID) const;

  // Responses, each taking a SkinInfo (anything else is ignored). UnlockSkin owns the variant at
  // level 1 (an owned one goes back to level 1), saves the collection and announces it; it takes no
  // gems. EquipSkin equips and saves it; the next battle shows it.
  void UnlockSkin(const engine::Box& data);
  void EquipSkin(const engine::Box& data);
  void Unlock(const SkinInfo& info);
  void Equip(const SkinInfo& info);
  // The enemy-death announcement: counts a kill for the equipped variant, in memory until the next
  // save of the collection.
  void OnGameplayEnemyKilled();

  // A gem purchase, tested now: refused for a variant the data lacks, one already owned or the first
  // variant of a line won elsewhere; refused when the gems fall short of `gemCost`. The charge and
  // the unlock are one save.
  enum class Purchase { Done, CannotAfford, Refused };
  Purchase BuySkin(const SkinInfo& info, int32_t gemCost, PlayerCurrencyManager& wallet);

  void LoadSkins();

  // The battle's seam.
  std::string FactorySkinSprite() const override;
  std::vector<std::string> UnitSkinSprites() const override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  PlayerSkinData* Record(const std::string& skinID, int skinTier);
  // Marks the variant owned and saves; false when the data has no such variant.
  bool OwnAndSave(const SkinInfo& info);
  void Announce(const SkinInfo& info);
  void SetEquippedSkin();
  void SaveSkins();

  SkinInfo equippedSkinInfo_{SOSkinDatabase::kFirstSkinID, 0};
  std::shared_ptr<SOSkin> equippedLine_;
};
