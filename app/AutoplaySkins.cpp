/*
 * Spends gems on skin variants by pressing the screen's own controls, then reports what the player
 * holds. VisitSkins reads the wallet, the unlocked variants and the skin database directly to make
 * its choice, but buys only through button paths, so each pass sees the state the last purchase
 * left. A purchase runs from the buy button to the confirm window to the reward toast, and the
 * next pass starts once CloseRewardToast has waited that toast out.
 */
#include "AutoplaySkins.h"

#include <limits>

#include "AutoplayHome.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "skins/PlayerSkinManager.h"
#include "skins/SOSkin.h"
#include "skins/UIPlayerSkinManager.h"

namespace {

constexpr const char* kSkinsButton = "HomeCanvas/TabBar/SkinsTab";
constexpr const char* kSkinsBack = "HomeCanvas/TabBar/HomeTab";
constexpr const char* kLines = "HomeCanvas/Sections/SkinsScreen/Skins/List/Content/";
constexpr const char* kConfirm = "HomeCanvas/Sections/SkinsScreen/Skins/Purchase/Content/Panel/ConfirmBtn";
constexpr const char* kEquip = "HomeCanvas/Sections/SkinsScreen/Skins/SkinInfo/Content/Panel/EquipBtn";
constexpr const char* kRewardClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
constexpr float kWindowSeconds = 0.4f;  // a window's open or close animation, with room to spare
constexpr int kMaxPurchases = 12;       // every variant of the data, and more

// The path ends in a slash so that callers append the control: Tile("SKIN001", 2) gives kLines +
// "SKIN001/Tier2/".
std::string Tile(const std::string& skinID, int tier) { return std::string(kLines) + skinID + "/Tier" + std::to_string(tier) + "/"; }

int OwnedCount(const PlayerSkinManager& skins, const SOSkinDatabase& database) {
  int owned = 0;
  for (const auto& line : database.allSkins)
    for (int tier = 0; line && tier < SOSkin::kTierCount; ++tier)
      if (skins.IsSkinUnlocked(line->skinID, tier)) ++owned;
  return owned;
}

}  // namespace

// A toast that never shows costs one window time and no press; the second wait runs either way and
// covers the closing animation.
void AutoplaySkins::CloseRewardToast() {
  if (ui_.WaitUntilShown(kRewardClose, kWindowSeconds)) Press(kRewardClose);
  ui_.WaitSeconds(kWindowSeconds);
}

AutoplaySkins::Visit AutoplaySkins::VisitSkins() {
  Visit visit;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  const PlayerSkinManager* skins = PlayerSkinManager::instance.Get();
  const auto database = SOSkinDatabase::Loaded();
  if (!wallet || !skins || !database) return visit;
  auto summary = [&] {
    visit.owned = OwnedCount(*skins, *database);
    visit.equipped = skins->equippedSkinInfo().skinID + " tier " + std::to_string(skins->equippedSkinInfo().tierNum);
  };
  // Nothing on sale is affordable: the screen is not worth a visit.
  const int32_t cheapest = UIPlayerSkinManager::GetSkinUnlockCost(0);
  if (wallet->gems < cheapest || !autoplay_home::IsTabOpen(ui_, kSkinsButton) || !Press(kSkinsButton)) {
    summary();
    return visit;
  }
  ui_.WaitFrames(1);
  const int32_t before = wallet->gems;

  std::string lastBought;
  for (int purchase = 0; purchase < kMaxPurchases; ++purchase) {
    int32_t bestPrice = std::numeric_limits<int32_t>::max();
    std::string bestPath, bestTile;
    for (const auto& line : database->allSkins) {
      if (!line) continue;
      auto consider = [&](int tier, std::string path) {
        const int32_t price = UIPlayerSkinManager::GetSkinUnlockCost(tier);
        // The strict less-than keeps the first of equal prices: with 300 gems and offers of 400,
        // 200 and 200, the first 200 wins.
        if (price <= wallet->gems && price < bestPrice) {
          bestPrice = price;
          bestPath = std::move(path);
          bestTile = Tile(line->skinID, tier);
        }
      };
      if (!skins->IsSkinUnlocked(line->skinID, 0)) {
        // The line's cover hides its tiles until its first variant is owned.
        if (line->isUnlockedByGems) consider(0, std::string(kLines) + line->skinID + "/Locked/Gem/BuyBtn");
        // Later tiers of this line come up only on a pass after its first variant is bought.
        continue;
      }
      for (int tier = 1; tier < SOSkin::kTierCount; ++tier)
        if (!skins->IsSkinUnlocked(line->skinID, tier)) consider(tier, Tile(line->skinID, tier) + "Locked/BuyBtn");
    }
    if (bestPath.empty()) break;
    const int32_t gems = wallet->gems;
    if (!Press(bestPath, true) || !ui_.WaitUntilShown(kConfirm, kWindowSeconds) || !Press(kConfirm)) break;
    CloseRewardToast();
    // Unchanged gems mean the purchase did not go through; without this stop the loop would pick
    // the same button again until the cap. lastBought is set after it, so only a paid-for variant
    // is equipped.
    if (wallet->gems == gems) break;
    lastBought = bestTile;
  }
  if (!lastBought.empty() && Press(lastBought + "Button", true) && ui_.WaitUntilShown(kEquip, kWindowSeconds)) {
    Press(kEquip);
    ui_.WaitSeconds(kWindowSeconds);
  }
  Press(kSkinsBack);
  visit.gemsSpent = before - wallet->gems;
  summary();
  return visit;
}
