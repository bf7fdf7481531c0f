#include "workshop/UIChooseResearchWindow.h"

#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "progression/PlayerResearchManager.h"

void UIChooseResearchWindow::ChooseResearchIndex(int index) {
  researchIndex = index;
  OpenWindow();
}

void UIChooseResearchWindow::ChooseResearch(const std::shared_ptr<SOResearch>& research) {
  if (closing_ || !research) return;
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  const PlayerManager* profile = PlayerManager::instance.Get();
  PlayerCurrencyManager* wallet = profile ? profile->playerCurrencyManager.Get() : nullptr;
  if (!lab || !wallet) return;
  switch (lab->BuyResearch(research, researchIndex, *wallet)) {
    case PlayerResearchManager::Purchase::CannotAfford:
      FireEvent(onMessageShow, engine::Box("Insufficient Rubies"));
      return;
    case PlayerResearchManager::Purchase::Refused:
      // The slot is no longer free (or no longer usable): nothing to choose for.
      CloseWindow();
      return;
    case PlayerResearchManager::Purchase::Done:
      CloseWindow();
      return;
  }
}

void UIChooseResearchWindow::OpenWindow() {
  closing_ = false;
  UIWindow::OpenWindow();
}

void UIChooseResearchWindow::CloseWindow() {
  // Without an animator the window is shut at once and nothing is left to ignore.
  closing_ = static_cast<bool>(_theAnim);
  UIWindow::CloseWindow();
}

void UIChooseResearchWindow::AfterCloseAnim() {
  closing_ = false;
  UIWindow::AfterCloseAnim();
}

void UIChooseResearchWindow::OnDisable() {
  if (closing_) AfterCloseAnim();
}
