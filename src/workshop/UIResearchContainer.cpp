/*
 * Draws one research entry and keeps it current by listening to its research. SetContainer binds
 * and draws it, the level and progress callbacks redraw it, and a click passes the research to the
 * choice window, which does the buying.
 */
#include "workshop/UIResearchContainer.h"

#include <string>

#include "engine/math/Numeric.h"
#include "engine/text/Format.h"
#include "workshop/UIChooseResearchWindow.h"

namespace {

void Put(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.Get()) t->text = std::move(text);
}

}  // namespace

void UIResearchContainer::SetContainer(std::shared_ptr<SOResearch> research) {
  connectedResearch = std::move(research);
  if (!connectedResearch) return;
  // Runs before the two Adds, as it would otherwise remove the entry's own callbacks.
  connectedResearch->ClearDelegates();
  connectedResearch->onResearchLevel.Add(this, &UIResearchContainer::SetText);
  connectedResearch->onResearchInProgress.Add(this, &UIResearchContainer::SetInProgress);
  SetText();
  if (!connectedResearch->IsUnlocked()) gameObject().SetActive(false);
}

void UIResearchContainer::SetText() {
  // Undoes SetInProgress: a gained level lands here, and the redraw below also replaces "IN
  // PROGRESS" with the next duration.
  if (auto* button = chooseResearchBtn.Get()) button->interactable = true;
  const SOResearch* research = connectedResearch.get();
  Put(researchName, research ? research->researchName : "");
  if (!research) return;
  const int32_t level = research->level;
  // At the int32 maximum the sum stays put instead of wrapping to a negative level, so both sides
  // of the arrow show the same number.
  const int32_t next = engine::SaturatingAdd(level, 1);
  Put(researchLevel, engine::Format("Lvl {0}<sprite name=arrow>{1}", level, next));
  Put(researchValue, research->GetDisplayText(level) + "<sprite name=arrow>" + research->GetDisplayText(next));
  Put(timeReq, research->GetTimeReq());
  Put(rubyCost, engine::Format("<sprite name=ruby>{0}", research->GetRubyCost()));
}

void UIResearchContainer::SetInProgress() {
  if (auto* button = chooseResearchBtn.Get()) button->interactable = false;
  Put(timeReq, "IN PROGRESS");
}

void UIResearchContainer::ContainerClicked() {
  if (auto* window = chooseResearchManager.Get()) window->ChooseResearch(connectedResearch);
}

void UIResearchContainer::AssignChooseResearchManager(UIChooseResearchWindow* window) { chooseResearchManager = window; }
