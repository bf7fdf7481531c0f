#pragma once
#include <functional>
#include <string>

namespace engine {

struct OfferwallPlacement {
  std::string name;
  bool operator==(const OfferwallPlacement&) const = default;
};

// The offerwall SDK. Balance answers reach the handler on the main thread. A handler that uses a
// component should capture a Ref to it, not `this`, or be cleared when the component goes.
class OfferwallService {
 public:
  using BalanceHandler = std::function<void(const std::string& currencyName, int balance)>;

  virtual ~OfferwallService() = default;
  virtual OfferwallPlacement CreatePlacement(const std::string& name) = 0;
  virtual bool IsConnected() = 0;
  virtual void RequestContent(const OfferwallPlacement& placement) = 0;
  virtual bool IsContentReady(const OfferwallPlacement& placement) = 0;
  virtual void ShowContent(const OfferwallPlacement& placement) = 0;
  virtual void SetBalanceHandler(BalanceHandler handler) = 0;
  virtual void ClearBalanceHandler() = 0;
  virtual void RequestBalance() = 0;
  virtual void Spend(int amount) = 0;
};

}  // namespace engine
