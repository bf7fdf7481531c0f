#pragma once
#include "engine/core/GameObject.h"

class UIUpgradeContainer;
class UIUpgradeInfoPopup;

// The look shared by the in-run panel's rows and the workshop's: on `row`, "Back", "Title", "Value",
// the buy button "BuyBtn" whose label is the price, and "InfoBtn", wired to `container`'s
// UpgradeClicked and InfoButtonClicked.
void BuildUpgradeRowLook(engine::GameObject& row, UIUpgradeContainer& container);

// The info popup both screens open on an upgrade list: "UpgradeInfo" under `parent` with
// "Content/Panel/Name", "Content/Panel/Desc" and "Content/Panel/CloseBtn", closed until shown.
UIUpgradeInfoPopup& PlaceUpgradeInfoPopup(engine::GameObject& parent);
