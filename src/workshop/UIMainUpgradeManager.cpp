/*
 * Runs the ruby shop for permanent upgrades. InitUpgrades empties the three columns and rebuilds
 * them from the database, one panel per tier for sale, and the panels then show themselves open or
 * locked. Both purchases, a row's next level and a whole tier, go the same way: check the rubies,
 * charge and record the gain inside one save batch, then refresh the display. A tier unlock also
 * calls back into the manager, which reveals the next panel and opens the info popup. The wallet
 * is looked up again at each use, and without one a purchase does nothing.
 */
#include "workshop/UIMainUpgradeManager.h"

#include <string>

#include "core/BuyButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/PlayerUpgradesManager.h"

namespace {

// Null when there is no profile or the profile has no wallet, so callers test the result before
// using it.
PlayerCurrencyManager* Wallet() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  return profile ? profile->playerCurrencyManager.Get() : nullptr;
}

}  // namespace

void UIMainUpgradeContainer::InitContainer(std::shared_ptr<SOUpgrades> towerUpgrade) {
  const PlayerUpgradesManager* records = PlayerUpgradesManager::OfProfile();
  if (records && towerUpgrade) SetConnectedGameplayData(records->GetUpgradeData(towerUpgrade->upgradeID));
  manager = gameObject().GetComponentInParent<UIMainUpgradeManager>(true);
  // Comes last because the move empties towerUpgrade, whose id is needed above to find the record.
  UIUpgradeContainer::InitContainer(std::move(towerUpgrade));
}

void UIMainUpgradeContainer::SetValueText() {
  if (!connectedGameplayData) return;
  if (auto* t = valueText.Get()) t->text = connectedGameplayData->GetHomeStatString();
  if (auto* t = costText.Get()) t->text = "<sprite=2>" + std::to_string(connectedGameplayData->currCost);
}

// Worked out from the upgrade and the record's level on each call, for the dimming as well as the
// charge, so the two agree. The drawn text uses the record's currCost instead. Both pointers must
// be set; the callers check them.
int32_t UIMainUpgradeContainer::NextPrice() const {
  return connectedUpgrade->GetRubyCostAtLevel(connectedGameplayData->level);
}

void UIMainUpgradeContainer::OnFrame() {
  const PlayerCurrencyManager* wallet = Wallet();
  if (!connectedGameplayData || !connectedUpgrade) return;
  buy_button::ShowAffordable(upgradeBtn.Get(), wallet && wallet->CanAffordRubies(NextPrice()));
}

void UIMainUpgradeContainer::UpgradeClicked() {
  PlayerCurrencyManager* wallet = Wallet();
  if (!wallet || !connectedGameplayData || !connectedUpgrade) return;
  const int32_t price = NextPrice();
  if (!wallet->CanAffordRubies(price)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientRubies));
    return;
  }
  {
    // The inner block ends the batch before the text is redrawn and the event fires, so listeners
    // run after the charge and the level have been recorded together.
    engine::SaveStore::Batch batch(GetEngine().save());
    // Spending is a negative reward: a price of 30 adds -30. The price was taken before the level
    // rises, since NextPrice would afterwards give the cost of the following level.
    wallet->OnRubiesRewarded(engine::Box(int32_t{-price}));
    connectedGameplayData->LevelUpRubyLevel();
  }
  SetValueText();
  FireEvent(onFactoryUpgrade);
}

void UIMainUpgradeTierContainer::SetContainer(std::shared_ptr<SOUpgradeTier> tierData, int indexInList) {
  UIUpgradeTierContainer::SetContainer(std::move(tierData), indexInList);
  // The move above leaves tierData empty, so the tier is read back from the base class. A null
  // tier gives a price of 0, an empty title and a locked panel.
  const SOUpgradeTier* tier = connectedTierData().get();
  if (auto* t = rubyUnlockCostText.Get()) t->text = "<sprite name=ruby>" + std::to_string(tier ? tier->rubyCost : 0);
  if (auto* t = unlockTierTitleText.Get()) t->text = tier ? tier->tierName : "";
  CheckUnlocked();
}

void UIMainUpgradeTierContainer::CheckUnlocked() {
  const SOUpgradeTier* tier = connectedTierData().get();
  // A tier with no price counts as unlocked even if its flag was never set.
  if (tier && (tier->rubyCost <= 0 || tier->isUnlocked))
    SetUnlocked();
  else
    SetLocked();
}

void UIMainUpgradeTierContainer::SetUnlocked() {
  if (auto* overlay = lockedOverlay.Get()) overlay->SetActive(false);
  // Turns all the holders on first, then the loop below turns off those without an upgrade. With
  // three upgrades, rows 0 to 2 stay and the holder of row 3 is hidden. In the other order the
  // empty row would come back.
  for (const auto& holder : contentContainer)
    if (auto* h = holder.Get()) h->SetActive(true);
  const SOUpgradeTier* tier = connectedTierData().get();
  const size_t upgrades = tier ? tier->allUpgrades.size() : 0;
  for (size_t i = 0; i < 4 && i < allUpgradeContainers.size(); ++i) {
    const bool filled = i < upgrades && tier->allUpgrades[i];
    if (filled) continue;
    if (auto* row = allUpgradeContainers[i].Get())
      if (auto* holder = row->gameObject().Parent()) holder->SetActive(false);
  }
}

void UIMainUpgradeTierContainer::SetLocked() {
  if (auto* overlay = lockedOverlay.Get()) overlay->SetActive(true);
  for (const auto& holder : contentContainer)
    if (auto* h = holder.Get()) h->SetActive(false);
}

void UIMainUpgradeTierContainer::UnlockUpgradeTier() {
  PlayerCurrencyManager* wallet = Wallet();
  // A shared copy rather than a raw pointer, so the tier stays alive through the calls below.
  const std::shared_ptr<SOUpgradeTier> tier = connectedTierData();
  if (!wallet || !tier) return;
  if (!wallet->CanAffordRubies(tier->rubyCost)) {
    FireEvent(onMessageShow, engine::Box(buy_button::kInsufficientRubies));
    return;
  }
  {
    engine::SaveStore::Batch batch(GetEngine().save());
    wallet->OnRubiesRewarded(engine::Box(int32_t{-tier->rubyCost}));
    tier->UnlockTier();
  }
  SetUnlocked();
  if (auto* m = manager.Get()) {
    m->SetTierUnlocked(*this);
    // The popup gets its own copy of the list, boxed as a shared pointer, so it does not depend on
    // the tier's vector.
    auto list = std::make_shared<UpgradeList>();
    list->upgrades = tier->allUpgrades;
    m->ShowUpgradeInfo(engine::Box(list));
  }
}

void UIMainUpgradeTierContainer::OnFrame() {
  const PlayerCurrencyManager* wallet = Wallet();
  const SOUpgradeTier* tier = connectedTierData().get();
  buy_button::ShowAffordable(unlockBtn.Get(), wallet && tier && wallet->CanAffordRubies(tier->rubyCost));
}

std::vector<engine::Ref<UIMainUpgradeTierContainer>>& UIMainUpgradeManager::Column(UpgradeType type) {
  switch (type) {
    case UpgradeType::Defense: return defenseTierContainers;
    case UpgradeType::Utility: return utilityTierContainers;
    case UpgradeType::Offense: break;
  }
  // Reached for Offense and for a value outside the enum, so the function returns a column on all
  // paths.
  return offenseTierContainers;
}

void UIMainUpgradeManager::InitUpgrades() {
  // A second build (a return home builds the scene anew; a direct call replaces the panels).
  for (auto* column : {&offenseTierContainers, &defenseTierContainers, &utilityTierContainers}) {
    for (const auto& panel : *column)
      if (auto* p = panel.Get()) GetEngine().Destroy(p->gameObject());
    // Clearing does more than drop dead references: SetTierContainers numbers new panels by the
    // column's size, which must start again at 0.
    column->clear();
  }
  if (upgradeDatabase) {
    SetTierContainers(upgradeDatabase->allOffenseUpgradeTiers, offenseUpgradeContent.Get(), UpgradeType::Offense);
    SetTierContainers(upgradeDatabase->allDefenseUpgradeTiers, defenseUpgradeContent.Get(), UpgradeType::Defense);
    // The utility column's parent is the field called miningUpgradeContent.
    SetTierContainers(upgradeDatabase->allUtilityUpgradeTiers, miningUpgradeContent.Get(), UpgradeType::Utility);
  }
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerTrackedStats* tracked = profile ? profile->playerTrackedStats.Get() : nullptr;
  // The gift is offered when exactly one run is counted and the claim has not been saved; at two
  // runs this no longer opens the popup.
  if (tracked && tracked->totalRuns == 1 && !GetEngine().save().Load<bool>(kHasClaimedFreeRubiesKey, false))
    if (auto* popup = firstTimeWorkshopPopup.Get()) popup->SetActive(true);
}

void UIMainUpgradeManager::SetTierContainers(const std::vector<std::shared_ptr<SOUpgradeTier>>& upgradeList,
                                             engine::GameObject* contentContainer, UpgradeType upgradeType) {
  if (!tierContainerPrefab) return;
  // Set once a locked tier with a price has been placed. With prices 0, 100 and 200 and nothing
  // unlocked, the first two panels show; the third is built but inactive, ready for
  // SetTierUnlocked to reveal.
  bool stop = false;
  for (size_t i = 0; i < upgradeList.size(); ++i) {
    const std::shared_ptr<SOUpgradeTier>& tier = upgradeList[i];
    // Skipped tiers take no index: if the second of three is not for sale, the third gets index 1.
    if (!tier || !tier->forSale) continue;
    // Must precede SetContainer and the stop test below, as both read isUnlocked.
    tier->LoadTier();
    engine::GameObject& root = GetEngine().Instantiate(tierContainerPrefab, contentContainer);
    auto* panel = root.GetComponent<UIMainUpgradeTierContainer>();
    if (!panel) continue;
    root.SetName(tier->tierName);  // so scripts and autoplay can name the panel
    // The panel's place in its column, which skips the tiers not shown.
    panel->SetContainer(tier, static_cast<int>(Column(upgradeType).size()));
    // Tested before stop is updated, so the first locked tier itself remains visible and can be
    // bought.
    if (stop)
      root.SetActive(false);
    else if (!tier->isUnlocked && tier->rubyCost != 0)
      stop = true;
    panel->SetManager(this);
    panel->SetUpgradeType(upgradeType);
    Column(upgradeType).emplace_back(panel);
  }
}

void UIMainUpgradeManager::SetTierUnlocked(const UIMainUpgradeTierContainer& panel) {
  auto& column = Column(panel.upgradeType);
  // tierIndex is the place in the column, not in the database, so adding one gives the panel drawn
  // below. The last panel has no successor and nothing happens.
  const size_t next = static_cast<size_t>(panel.tierIndex()) + 1;
  if (next < column.size())
    if (auto* p = column[next].Get()) p->gameObject().SetActive(true);
}

void UIMainUpgradeManager::ShowUpgradeInfo(const engine::Box& data) {
  if (auto* popup = upgradeInfoPopup.Get()) popup->SetUpgradesToShow(data);
}

void UIMainUpgradeManager::ClaimFreeRubies() {
  {
    // The rubies and the flag that keeps the popup from being offered again go into the same
    // batch.
    engine::SaveStore::Batch batch(GetEngine().save());
    if (PlayerCurrencyManager* wallet = Wallet()) wallet->OnRubiesRewarded(engine::Box(kFreeRubies));
    GetEngine().save().Save<bool>(kHasClaimedFreeRubiesKey, true);
  }
  if (auto* popup = firstTimeWorkshopPopup.Get()) popup->SetActive(false);
}
