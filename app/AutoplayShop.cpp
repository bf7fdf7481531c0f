/*
 * Claims the free gems in the shop and reports the gain as the wallet's gems after the visit minus
 * those before. It presses while the gem button takes clicks, closing the reward toast after each
 * claim so that the next press is not covered, and then returns to the home tab.
 */
#include "AutoplayShop.h"

#include "AutoplayHome.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"

namespace {

constexpr const char* kShopTab = "HomeCanvas/TabBar/ShopTab";
constexpr const char* kHomeTab = "HomeCanvas/TabBar/HomeTab";
constexpr const char* kGemBtn = "HomeCanvas/Sections/ShopScreen/DailyGems/DailyGemAdBtn";
constexpr const char* kRewardClose = "PersistentUICanvas/RewardToast/Content/Card/CloseBtn";
constexpr float kWindowSeconds = 0.4f;  // a toast's open or close animation, with room to spare
constexpr int kMaxPresses = 2;          // the day's free gems

}  // namespace

int32_t AutoplayShop::VisitShop() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!wallet || !autoplay_home::IsTabOpen(ui_, kShopTab) || !Press(kShopTab)) return 0;
  ui_.WaitFrames(1);
  // Taken before the first claim: 120 here and 150 at the end return 30.
  const int32_t before = wallet->gems;
  for (int press = 0; press < kMaxPresses && ui_.IsInteractable(kGemBtn); ++press) {
    if (!Press(kGemBtn)) break;
    if (ui_.WaitUntilShown(kRewardClose, kWindowSeconds)) Press(kRewardClose);
    ui_.WaitSeconds(kWindowSeconds);
  }
  Press(kHomeTab);
  ui_.WaitFrames(1);
  return wallet->gems - before;
}
