/*
 * Takes the free spin on the chance wheel, then buys gem market items, cheapest first. Both steps
 * fill one shared Visit, and each opens its screen from the home screen and closes it again, so
 * one can be skipped when its button is not shown without holding up the other. Prizes and prices
 * are read from the components behind the controls, while spinning and buying go through button
 * presses.
 */
#include "AutoplayWheel.h"

#include <limits>

#include "AutoplayHome.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIChanceWheelManager.h"
#include "rewards/UIMarketItemContainer.h"
#include "rewards/UIUniversalGemPurchaseBtn.h"
#include "rewards/WheelData.h"

namespace {

constexpr const char* kWheelButton = "HomeCanvas/Sections/HomeScreen/WheelBtn";
constexpr const char* kMarketButton = "HomeCanvas/Sections/HomeScreen/MarketBtn";
constexpr const char* kWheel = "HomeCanvas/Wheel";
constexpr const char* kFreeSpin = "HomeCanvas/Wheel/Content/Panel/FreeSpinBtn";
constexpr const char* kAdSpin = "HomeCanvas/Wheel/Content/Panel/AdSpinBtn";
constexpr const char* kWheelClose = "HomeCanvas/Wheel/Content/Panel/CloseBtn";
constexpr const char* kMarketBack = "HomeCanvas/MarketScreen/Content/BackBtn";
constexpr const char* kMarketList = "HomeCanvas/MarketScreen/Content/List/Content/";
constexpr float kWindowSeconds = 0.4f;
constexpr float kTurnSeconds = 8.0f;  // a whole turn, with room to spare
constexpr int kMaxPurchases = 24;

}  // namespace

AutoplayWheel::Visit AutoplayWheel::VisitWheelAndMarket() {
  Visit visit;
  // With the wheel first, any gems it grants are already in the balance that BuyInMarket reads.
  SpinWheel(visit);
  BuyInMarket(visit);
  return visit;
}

void AutoplayWheel::SpinWheel(Visit& visit) {
  if (!ui_.IsShown(kWheelButton) || !Press(kWheelButton)) return;
  ui_.WaitSeconds(kWindowSeconds);
  if (ui_.IsShown(kFreeSpin) && ui_.IsInteractable(kFreeSpin) && Press(kFreeSpin)) {
    const engine::GameObject* root = ui_.Find(kWheel);
    const UIChanceWheelManager* wheel = root ? root->GetComponent<UIChanceWheelManager>() : nullptr;
    // isSpinning confirms that the press started a turn; otherwise lastPrizeIndex could belong to
    // an earlier one.
    if (wheel && wheel->isSpinning) {
      ++visit.spins;
      // Taken while the wheel still turns, so this relies on the index being settled when the spin
      // starts, not when it stops.
      const int prize = wheel->lastPrizeIndex;
      // An index outside the slots, or a slot with no reward, leaves the prize as "-"; the spin
      // still counts.
      if (prize >= 0 && static_cast<size_t>(prize) < wheel->wheelSlots.size())
        if (const UIWheelSlot* slot = wheel->wheelSlots[static_cast<size_t>(prize)].Get(); slot && slot->assignedPlayerReward)
          visit.prize = slot->assignedPlayerReward->id;
      // Watches the turn to its end, as a player would before closing.
      ui_.WaitUntil([this] { return ui_.IsShown(kAdSpin) || ui_.IsShown(kFreeSpin); }, kTurnSeconds);
      // The prize's toast shows once the wheel stops, over the wheel: read it first.
      ui_.WaitFrames(2);
      autoplay_home::AnswerRewardPopup(ui_, error_);
    }
  }
  Press(kWheelClose);
  ui_.WaitSeconds(kWindowSeconds);
}

void AutoplayWheel::BuyInMarket(Visit& visit) {
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  const auto market = engine_.assets().Find<MarketData>(MarketData::kId);
  if (!wallet || !market || !ui_.IsShown(kMarketButton) || !Press(kMarketButton)) return;
  ui_.WaitFrames(2);
  for (int purchase = 0; purchase < kMaxPurchases; ++purchase) {
    int bestPrice = std::numeric_limits<int>::max();
    std::string best;
    for (const MarketData::Set& set : market->allMarketSets)
      for (size_t i = 0; i < set.items.size(); ++i) {
        // Three items to a row, with an index that runs on across rows: i = 4 is Row1/Item4, not
        // Row1/Item1.
        const std::string item = std::string(kMarketList) + set.marketLabelString + "/Row" + std::to_string(i / 3) +
                                 "/Item" + std::to_string(i);
        const engine::GameObject* node = ui_.Find(item);
        const engine::GameObject* button = ui_.Find(item + "/BuyBtn");
        const auto* container = node ? node->GetComponent<UIMarketItemContainer>() : nullptr;
        const auto* price = button ? button->GetComponent<UIUniversalGemPurchaseBtn>() : nullptr;
        // The Bought mark keeps the loop from choosing an item again; nodes without the expected
        // components are passed over as well.
        if (!container || !price || ui_.IsShown(item + "/Bought")) continue;
        if (price->gemCost <= wallet->gems && price->gemCost < bestPrice) {
          bestPrice = price->gemCost;
          best = item + "/BuyBtn";
        }
      }
    if (best.empty() || !Press(best, true)) break;
    // Lets a frame pass before the next search reads the Bought marks and the gems again.
    ui_.WaitFrames(1);
    ++visit.bought;
    // An item that grants a skin shows it in the reward popup, over the market.
    autoplay_home::AnswerRewardPopup(ui_, error_);
  }
  Press(kMarketBack);
  ui_.WaitFrames(2);
}
