/*
 * Picks the cheapest affordable upgrade from the live panels and buys it by pressing the button at
 * a path built from the same data. BuyRunLevel makes one purchase with the run's inventory;
 * SpendInWorkshop repeats with the profile's rubies, searching afresh after each purchase because
 * prices, balance and unlocked tiers may all have changed. Both compare prices with a strict
 * less-than, and both rely on the category names matching the order in which the lists are walked.
 */
#include "AutoplaySpending.h"

#include "AutoplayHome.h"

#include <array>
#include <limits>
#include <vector>

#include "battle/CharacterInventory.h"
#include "hud/UIUpgradeManager.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "workshop/UIMainUpgradeManager.h"

namespace {

constexpr const char* kRunTabs = "RunCanvas/RunScreen/TabBar/";
constexpr const char* kRunPanels = "RunCanvas/RunScreen/Panels/";
constexpr const char* kWorkshop = "HomeCanvas/Sections/WorkshopScreen/Workshop/";
constexpr int kMaxWorkshopPurchases = 200;  // one visit; far more than a visit's rubies buy

// The index is shared: BuyRunLevel's lists follow this order, and SpendInWorkshop casts it to
// UpgradeType. Reordering the names alone would send a press to another category's tab.
const std::array<const char*, 3> kCategories{"Offense", "Defense", "Utility"};

}  // namespace

int32_t AutoplaySpending::BuyRunLevel() {
  const CharacterInventory* wallet = CharacterInventory::instance.Get();
  const UIUpgradeManager* panel = engine_.FindComponent<UIUpgradeManager>(true);
  if (!wallet || !panel) return 0;
  // The cheapest affordable row; ties go to the earlier category and row.
  const std::array<const std::vector<engine::Ref<UIGameplayUpgradeContainer>>*, 3> lists{
      &panel->offenseUpgradeContainers, &panel->defenseUpgradeContainers, &panel->utilityUpgradeContainers};
  int bestCategory = -1;
  const UIGameplayUpgradeContainer* best = nullptr;
  for (int c = 0; c < 3; ++c)
    for (const auto& ref : *lists[static_cast<size_t>(c)]) {
      const UIGameplayUpgradeContainer* row = ref.Get();
      if (!row || !row->connectedGameplayData || !row->connectedUpgrade) continue;
      const int32_t price = row->connectedGameplayData->currCost;
      if (!wallet->CanAfford(price)) continue;
      if (!best || price < best->connectedGameplayData->currCost) {
        best = row;
        bestCategory = c;
      }
    }
  if (!best) return 0;
  // Copied before any press, because best points at the live row and its currCost may move on to
  // the next level once bought.
  const int32_t price = best->connectedGameplayData->currCost;
  const std::string tab = std::string(kRunTabs) + kCategories[static_cast<size_t>(bestCategory)] + "Tab";
  const std::string row = std::string(kRunPanels) + kCategories[static_cast<size_t>(bestCategory)] +
                          "TabScreen/List/Content/" + best->connectedUpgrade->upgradeID + "/BuyBtn";
  // Open the row's tab, buy, and close the tab again so the field stays in view.
  if (!Press(tab)) return 0;
  ui_.WaitFrames(1);
  const bool bought = Press(row, true);
  Press(tab);
  return bought ? price : 0;
}

int32_t AutoplaySpending::SpendInWorkshop() {
  PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!wallet || autoplay_home::AnswerHomePopups(ui_, error_)) return 0;
  if (!autoplay_home::OpenHomeTab(ui_, "Workshop", error_)) return 0;
  const int32_t before = wallet->rubies;
  if (ui_.IsShown(std::string(kWorkshop) + "FreeRubies")) Press(std::string(kWorkshop) + "FreeRubies/Panel/ClaimBtn");
  // Keeps the claimed rubies out of the spending: from 100, a gift of 50 and purchases of 120
  // leave 30, and the return gives 100 + 50 - 30 = 120.
  const int32_t gift = wallet->rubies - before;

  UIMainUpgradeManager* workshop = engine_.FindComponent<UIMainUpgradeManager>(true);
  std::string shownTab;
  // A null workshop skips the loop but still goes back to the home tab.
  for (int purchase = 0; workshop && purchase < kMaxWorkshopPurchases; ++purchase) {
    // The cheapest affordable shown level or tier unlock, columns in order.
    int32_t bestPrice = std::numeric_limits<int32_t>::max();
    std::string bestPath, bestColumn;
    for (int c = 0; c < 3; ++c) {
      const auto& column = workshop->Column(static_cast<UpgradeType>(c));
      for (const auto& ref : column) {
        const UIMainUpgradeTierContainer* panel = ref.Get();
        if (!panel || !panel->gameObject().ActiveSelf() || !panel->connectedTierData()) continue;
        const SOUpgradeTier& tier = *panel->connectedTierData();
        const std::string base = std::string(kWorkshop) + "Columns/" + kCategories[static_cast<size_t>(c)] +
                                 "/List/Content/" + tier.tierName + "/";
        auto consider = [&](int32_t price, std::string path) {
          if (price <= wallet->rubies && price < bestPrice) {
            bestPrice = price;
            bestPath = std::move(path);
            bestColumn = kCategories[static_cast<size_t>(c)];
          }
        };
        // A locked tier offers only its unlock; its rows are not considered until a later pass
        // finds the overlay gone.
        if (panel->lockedOverlay && panel->lockedOverlay->ActiveSelf()) {
          consider(tier.rubyCost, base + "Locked/UnlockBtn");
          continue;
        }
        for (size_t i = 0; i < panel->allUpgradeContainers.size(); ++i) {
          const UIUpgradeContainer* row = panel->allUpgradeContainers[i].Get();
          // The row's parent, not the row itself, tells whether this level is on show.
          const engine::GameObject* holder = row ? row->gameObject().Parent() : nullptr;
          if (!row || !row->connectedUpgrade || !row->connectedGameplayData || !holder || !holder->ActiveSelf()) continue;
          // i counts skipped rows too, so the path keeps the index of allUpgradeContainers: if row
          // 0 is hidden, the next is still Row1.
          consider(row->connectedUpgrade->GetRubyCostAtLevel(row->connectedGameplayData->level),
                   base + "Row" + std::to_string(i) + "/Row/BuyBtn");
        }
      }
    }
    if (bestPath.empty()) break;
    // shownTab starts empty, so the first purchase presses its tab in any case; later ones do so
    // only when the column changes.
    if (bestColumn != shownTab) {
      Press(std::string(kWorkshop) + "Tabs/" + bestColumn + "Tab");
      shownTab = bestColumn;
    }
    const int32_t rubies = wallet->rubies;
    // Rubies that did not move mean nothing was bought, and the next pass would choose the same
    // button again.
    if (!Press(bestPath, true) || wallet->rubies == rubies) break;
    // An unlock lists the opened upgrades: read them through to the end.
    for (int page = 0; page < 8 && ui_.IsShown(std::string(kWorkshop) + "UpgradeInfo/Content"); ++page) {
      Press(std::string(kWorkshop) + "UpgradeInfo/Content/Panel/CloseBtn");
      ui_.WaitSeconds(0.3f);
    }
  }
  autoplay_home::OpenHomeTab(ui_, "Home", error_);
  return before + gift - wallet->rubies;
}
