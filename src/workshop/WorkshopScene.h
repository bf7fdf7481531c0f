#pragma once
#include "engine/core/GameObject.h"

class UIMainUpgradeManager;

// The workshop screen under `parent` (a full-screen node): "Workshop" with the column tabs
// "Tabs/OffenseTab", "Tabs/DefenseTab", "Tabs/UtilityTab" over the columns
// "Columns/Offense/List/Content" (and likewise), each a scroll list of tier panels named by their
// tier with the rows "Row0".."Row3/Row" ("Title", "Value", "BuyBtn", "InfoBtn") and the locked
// overlay "Locked" ("Title", "UnlockBtn"); the gift popup "FreeRubies" ("ClaimBtn"); the info popup "UpgradeInfo". The home
// screen calls InitUpgrades on its first frame.
UIMainUpgradeManager& PlaceWorkshop(engine::GameObject& parent);
