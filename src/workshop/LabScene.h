#pragma once
#include "engine/core/GameObject.h"

class UIResearchManager;

// The research lab under `parent` (a full-screen node): "Lab" with the title, the slot panels
// "Slots/Slot0".."Slot4" (each "Title"; free: "Free/ChooseBtn"; busy: "Busy" with "Name", "Level",
// "Value", "Progress/TimeLeft", "RushBtn", "AdBtn"; locked: "Locked/UnlockBtn") and the choice
// window "ChooseResearch/Content/Panel" with "CloseBtn", the tabs "Tabs/MainTab", "Tabs/OffenseTab",
// "Tabs/DefenseTab", "Tabs/UtilityTab" over the lists "Lists/Main/List/Content" (and likewise),
// whose entries are named by their research id ("Name", "Level", "Value", "Time", "ChooseBtn").
// The home screen calls InitResearch on its first frame, after the workshop's InitUpgrades.
UIResearchManager& PlaceLab(engine::GameObject& parent);
