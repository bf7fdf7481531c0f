/*
 * Turns cores into weapon unlocks and stat levels through the ultra screen's buttons. SpendInUltra
 * first checks prices from the home screen, then opens the tab, repeats UnlockOne until it returns
 * false or the cap is reached, does the same with BuyCheapestLevel, and goes back home. Each
 * helper handles one purchase and returns true only when the game state shows that it took effect,
 * which both ends the loops and feeds the counts.
 */
#include "AutoplayUltra.h"

#include <limits>

#include "AutoplayHome.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "ultra/UIChooseUltraUpgradeWindow.h"
#include "ultra/UIUltraUpgradeContainer.h"
#include "ultra/UIUltraUpgradeManager.h"
#include "ultra/UltraUnlockPrices.h"

namespace {

constexpr const char* kUltraButton = "HomeCanvas/TabBar/UltraTab";
constexpr const char* kUltraBack = "HomeCanvas/TabBar/HomeTab";
constexpr const char* kUltra = "HomeCanvas/Sections/UltraScreen/UltraWeapons/";
constexpr int kMaxPurchases = 500;  // one visit; far more than a visit's cores buy
constexpr float kWindowTime = 0.4f;  // real seconds for the window's open or close

// No profile or wallet reads as 0 cores, so nothing with a positive price counts as affordable.
int32_t Cores() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  return wallet ? wallet->cores : 0;
}

// Whether the cores reach anything the screen sells now.
bool AnythingAffordable(const UIUltraUpgradeManager& screen, int32_t cores) {
  // An empty price rules the unlock out and leaves only the stat levels to check.
  const std::optional<int32_t> unlock = UltraUnlockPrice(screen.numUltraWeaponUnlocked);
  if (unlock && *unlock <= cores && screen.unlockBtn && screen.unlockBtn->interactable) return true;
  for (const auto& row : screen.allUltraUpgradeContainers)
    if (const UIUltraUpgradeContainer* r = row.Get())
      for (const auto& stat : r->weaponStatContainers)
        if (const UIUltraWeaponStatContainer* s = stat.Get(); s && s->coreCost >= 0 && s->coreCost <= cores) return true;
  return false;
}

}  // namespace

bool AutoplayUltra::UnlockOne() {
  const UIUltraUpgradeManager* screen = engine_.FindComponent<UIUltraUpgradeManager>(true);
  const std::optional<int32_t> price = screen ? UltraUnlockPrice(screen->numUltraWeaponUnlocked) : std::nullopt;
  // Everything is checked before the first press, so once the cores run short the unlock loop ends
  // without opening the window.
  if (!screen || !price || *price > Cores() || !screen->unlockBtn || !screen->unlockBtn->interactable) return false;
  const int before = screen->numUltraWeaponUnlocked;
  if (!Press(std::string(kUltra) + "UnlockBtn")) return false;
  const std::string window = std::string(kUltra) + "ChooseWindow/Content/Panel/";
  if (!ui_.WaitUntilShown(window + "ConfirmBtn", kWindowTime)) return false;
  // ConfirmBtn may show while the window is still opening; this gives the animation its time
  // before a tap.
  ui_.WaitSeconds(kWindowTime);
  const UIChooseUltraUpgradeWindow* choose = screen->uiChooseUpgradeWindow.Get();
  // The weapon the window starts on: tapped, as a player would before confirming.
  if (choose && !choose->chooseUltraContainers.empty())
    if (const UIChooseUltraContainer* first = choose->chooseUltraContainers.front().Get())
      Press(window + "Offer/" + first->gameObject().Name());
  Press(window + "ConfirmBtn");
  ui_.WaitUntil([&] { return !ui_.IsShown(window + "ConfirmBtn"); }, kWindowTime * 2);
  // The weapon count decides, not the presses: a confirm that changed nothing returns false and
  // ends the loop in SpendInUltra.
  return screen->numUltraWeaponUnlocked > before;
}

bool AutoplayUltra::BuyCheapestLevel() {
  const UIUltraUpgradeManager* screen = engine_.FindComponent<UIUltraUpgradeManager>(true);
  if (!screen) return false;
  const int32_t cores = Cores();
  int32_t bestPrice = std::numeric_limits<int32_t>::max();
  std::string bestPath;
  for (const auto& row : screen->allUltraUpgradeContainers) {
    const UIUltraUpgradeContainer* r = row.Get();
    if (!r) continue;
    for (size_t i = 0; i < r->weaponStatContainers.size(); ++i) {
      const UIUltraWeaponStatContainer* stat = r->weaponStatContainers[i].Get();
      // Negative costs are skipped, and >= keeps the first of equals: with 10 cores and costs of
      // -1, 7, 4 and 4, the first 4 is chosen.
      if (!stat || stat->coreCost < 0 || stat->coreCost > cores || stat->coreCost >= bestPrice) continue;
      bestPrice = stat->coreCost;
      bestPath = std::string(kUltra) + "List/Content/" + r->gameObject().Name() + "/Stat" + std::to_string(i) + "/BuyBtn";
    }
  }
  if (bestPath.empty()) return false;
  // A press that leaves the cores as they were returns false; otherwise the caller would repeat it
  // up to kMaxPurchases times.
  return Press(bestPath, true) && Cores() < cores;
}

AutoplayUltra::Visit AutoplayUltra::SpendInUltra() {
  Visit visit;
  const UIUltraUpgradeManager* screen = engine_.FindComponent<UIUltraUpgradeManager>(true);
  const int32_t before = Cores();
  if (!screen || !AnythingAffordable(*screen, before) || !autoplay_home::IsTabOpen(ui_, kUltraButton) || !Press(kUltraButton))
    return visit;
  ui_.WaitFrames(1);
  // A new weapon first: it joins every run, where a level only adds to one.
  for (int i = 0; i < kMaxPurchases && UnlockOne(); ++i) ++visit.unlocked;
  for (int i = 0; i < kMaxPurchases && BuyCheapestLevel(); ++i) ++visit.levels;
  Press(kUltraBack);
  visit.coresSpent = before - Cores();
  return visit;
}
