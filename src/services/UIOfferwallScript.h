#pragma once
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/seq/Sequence.h"
#include "engine/services/OfferwallService.h"

// Save key of the offerwall currency already paid out as gems but maybe not yet spent on the
// service (a spend the service had not processed before the next poll, or the game died in between).
inline constexpr const char* kOfferwallCreditedKey = "offerwall-credited-unspent";

// The shop's offerwall entry: the "Offerwall" placement opened from a button, and a balance polled
// every 15 scaled seconds whose currency is paid out as gems and then spent on the service.
class UIOfferwallScript : public engine::Component {
 public:
  static constexpr float kFirstPollDelay = 3;
  static constexpr float kPollInterval = 15;
  static constexpr float kOpenStep = 0.1f;
  static constexpr float kOpenGiveUp = 5.0f;
  static constexpr const char* kNoOffersMessage = "No offers right now. Try again later.";

  engine::OfferwallPlacement offerwallPlacement;
  std::shared_ptr<GameEvent> onGemReward;  // boxed int: the gems credited (the wallet's gem grant)
  std::shared_ptr<GameEvent> onMessageShow;  // string: an open that found no offers says so

  void OfferwallOpen();
  void HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance);
  void SpendBalance(int balance);
  void HandleOnRewardRequest() {}

  bool SpendOutstanding() const { return spendOutstanding_; }

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence OfferwallBalanceCheckFunction();
  engine::Sequence OfferwallFunctionDelay();
  // Set by a spend, cleared by the poll it held back: the service gets a poll's time to process it.
  bool spendOutstanding_ = false;
};
