/*
 * Turns the offerwall's currency into gems and opens the wall on request. A repeating sequence
 * asks for the balance; the answer comes through the handler set in OnEnable, pays out what is new
 * and is then spent on the service. The paid amount stays in the save until a later balance shows
 * the spend went through, so a restart does not pay it twice. Opening runs as a separate sequence
 * that waits for the placement's content.
 */
#include "services/UIOfferwallScript.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"

namespace {
engine::OfferwallService* Service(engine::Engine& engine) { return engine.services().offerwall.get(); }
}  // namespace

void UIOfferwallScript::OnFirstFrame() {
  // Started before the service check: the loop looks the service up on each pass, so it copes with
  // one that is absent or not yet connected.
  StartSequence(OfferwallBalanceCheckFunction());
  engine::OfferwallService* service = Service(GetEngine());
  if (!service) return;
  offerwallPlacement = service->CreatePlacement("Offerwall");
  if (service->IsConnected())
    service->RequestContent(offerwallPlacement);
  else
    GetEngine().log().Warning("The offerwall service must be connected before content can be requested");
}

void UIOfferwallScript::OnEnable() {
  engine::OfferwallService* service = Service(GetEngine());
  if (!service) return;
  // The handler tests its Ref, so an answer arriving after the component is gone does nothing.
  service->SetBalanceHandler([self = engine::Ref<UIOfferwallScript>(this)](const std::string& name, int balance) {
    if (UIOfferwallScript* s = self.Get()) s->HandleGetCurrencyBalanceResponse(name, balance);
  });
}

void UIOfferwallScript::OnDisable() {
  if (engine::OfferwallService* service = Service(GetEngine())) service->ClearBalanceHandler();
}

engine::Sequence UIOfferwallScript::OfferwallBalanceCheckFunction() {
  co_await engine::WaitSeconds{kFirstPollDelay};
  while (true) {
    engine::OfferwallService* service = Service(GetEngine());
    if (spendOutstanding_) {
      spendOutstanding_ = false;  // this poll is the spend's time to go through
    } else if (service && service->IsConnected()) {
      service->RequestBalance();
    }
    co_await engine::WaitSeconds{kPollInterval};
  }
}

void UIOfferwallScript::HandleGetCurrencyBalanceResponse(const std::string& /*currencyName*/, int balance) {
  engine::SaveStore& store = GetEngine().save();
  const int credited = store.Load<int32_t>(kOfferwallCreditedKey, 0);
  if (balance <= 0) {
    // Nothing unspent on the service: whatever was credited has been spent.
    if (credited != 0) store.Save<int32_t>(kOfferwallCreditedKey, 0);
    return;
  }
  // Balances only grow by earnings, so one below the amount paid out means that spend went through
  // and all of it is new. At or above it the spend may still be waiting: only the part beyond is new.
  const int paid = std::max(credited, 0);
  // With 50 already paid, a balance of 80 gives 30 new, 50 gives none and 20 gives 20.
  const int fresh = balance < paid ? balance : balance - paid;
  if (fresh > 0) {
    // One batch for the gems and the credited amount: kept apart, a stop between them could pay a
    // balance twice or lose it.
    engine::SaveStore::Batch batch(store);
    FireEvent(onGemReward, engine::Box(fresh));
    store.Save<int32_t>(kOfferwallCreditedKey, balance);
  }
  // Runs even when nothing is new, so a spend that did not go through is tried again.
  SpendBalance(balance);
}

void UIOfferwallScript::SpendBalance(int balance) {
  engine::OfferwallService* service = Service(GetEngine());
  if (!service) return;
  spendOutstanding_ = true;
  service->Spend(balance);
}

void UIOfferwallScript::OfferwallOpen() { StartSequence(OfferwallFunctionDelay()); }

engine::Sequence UIOfferwallScript::OfferwallFunctionDelay() {
  engine::OfferwallService* service = Service(GetEngine());
  if (!service) {
    FireEvent(onMessageShow, engine::Box(kNoOffersMessage));
    co_return;
  }
  if (!service->IsContentReady(offerwallPlacement)) service->RequestContent(offerwallPlacement);
  float timer = 0;
  while (true) {
    co_await engine::WaitSeconds{kOpenStep};
    timer += kOpenStep;
    // The service may go away during the wait, so the pointer is fetched afresh.
    service = Service(GetEngine());
    if (!service) co_return;
    if (service->IsContentReady(offerwallPlacement)) {
      service->ShowContent(offerwallPlacement);
      co_return;
    }
    if (timer > kOpenGiveUp) {
      FireEvent(onMessageShow, engine::Box(kNoOffersMessage));
      co_return;
    }
  }
}
