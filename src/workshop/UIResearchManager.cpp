/*
 * Fills the four research lists with entries and lays out the lab slot panels from the state of
 * PlayerResearchManager. InitResearch runs first and sets built_, after which each OnEnable
 * repeats the slot layout. Between layouts, OnResearchAssigned refreshes a single panel, and
 * RushAdWatched updates the offer buttons on all of them. The panels call back into this class
 * after a purchase or a watched offer.
 */
#include "workshop/UIResearchManager.h"

#include "engine/core/Engine.h"
#include "progression/PlayerResearchManager.h"
#include "workshop/UIChooseResearchWindow.h"
#include "workshop/UIResearchContainer.h"
#include "workshop/UIResearchInProgressContainer.h"

void UIResearchManager::InitResearch() {
  // Comes before CheckResearchSlots below, which sets the offer buttons from rushOffers.
  rushOffers.DailyCheck();
  // A second build replaces the entries (a return home builds the scene anew anyway).
  for (const auto& entry : researchContainers)
    if (auto* e = entry.Get()) GetEngine().Destroy(e->gameObject());
  researchContainers.clear();
  if (researchDatabase && researchContainerPrefab) {
    // List l is placed under parents[l], so this order has to match that of Lists(); the loop
    // stops at the shorter of the two.
    const std::vector<engine::GameObject*> parents{mainResearchContainerContent.Get(), offenseResearchContainerContent.Get(),
                                                   defenseResearchContainerContent.Get(),
                                                   utilityResearchContainerContent.Get()};
    const auto lists = researchDatabase->Lists();
    for (size_t l = 0; l < lists.size() && l < parents.size(); ++l) {
      for (const auto& research : *lists[l]) {
        if (!research) continue;
        engine::GameObject& root = GetEngine().Instantiate(researchContainerPrefab, parents[l]);
        root.SetName(research->researchID);  // so scripts and autoplay can name the entry
        auto* entry = root.GetComponent<UIResearchContainer>();
        if (!entry) continue;
        entry->AssignChooseResearchManager(chooseResearchManager.Get());
        entry->SetContainer(research);
        researchContainers.emplace_back(entry);
      }
    }
  }
  built_ = true;
  CheckResearchSlots();
}

void UIResearchManager::OnEnable() {
  // Enabling can come before InitResearch, and then there is nothing to lay out yet.
  if (built_) CheckResearchSlots();
}

void UIResearchManager::CheckResearchSlots() {
  const PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  if (!lab) return;
  for (size_t i = 0; i < researchProgressContainers.size(); ++i) {
    UIResearchInProgressContainer* panel = researchProgressContainers[i].Get();
    if (!panel) continue;
    const int n = static_cast<int>(i);
    panel->SetIndex(n);
    // With 2 usable slots and 4 panels, panels 0 and 1 are filled, panel 2 goes on sale and panel
    // 3 is not touched.
    if (n < lab->maxResearchSlots) {
      panel->SetUnlocked();
      const ResearchData* record = lab->BusyRecord(n);
      panel->SetInUse(record);
      if (record) record->research->SetResearchInProgress();
      panel->SetRushAdBtnEnabled(rushOffers.CanRushWithAd());
      continue;
    }
    // The first locked slot is for sale; the panels after it stay as the scene placed them.
    const int32_t price = lab->NextSlotGemCost();
    // A negative price means there is no slot to sell, so the panel is hidden.
    if (price >= 0)
      panel->SetLocked(price);
    else
      panel->SetDisabled();
    break;
  }
}

void UIResearchManager::OnResearchAssigned(const engine::Box& data) {
  const int32_t* slot = data.As<int32_t>();
  const PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  // The sign is tested before the cast, as a negative int would become a huge size_t.
  if (!slot || !lab || *slot < 0 || static_cast<size_t>(*slot) >= researchProgressContainers.size()) return;
  UIResearchInProgressContainer* panel = researchProgressContainers[static_cast<size_t>(*slot)].Get();
  if (!panel) return;
  const ResearchData* record = lab->BusyRecord(*slot);
  panel->SetInUse(record);
  if (record) record->research->SetResearchInProgress();
}

bool UIResearchManager::RushAdWatched(int slot) {
  PlayerResearchManager* lab = PlayerResearchManager::instance.Get();
  if (!lab || !rushOffers.RushWithAd(*lab, slot)) return false;
  // The offer count is shared by the slots, so one watched offer can change the button on every
  // panel.
  SetRushAdBtns();
  return true;
}

void UIResearchManager::SetRushAdBtns() {
  for (const auto& panel : researchProgressContainers)
    if (auto* p = panel.Get()) p->SetRushAdBtnEnabled(rushOffers.CanRushWithAd());
}

void UIResearchManager::OpenAllResearchWindow(int index) {
  if (auto* window = chooseResearchManager.Get()) window->ChooseResearchIndex(index);
}
