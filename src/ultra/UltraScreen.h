#pragma once
#include "engine/core/GameObject.h"

class UIUltraUpgradeManager;

// The ultra weapon screen under `parent` (a full-screen node): "UltraWeapons" with "Title", the
// unlock button "UnlockBtn" ("Label", "Price"), the scroll list "List/Content" of weapon rows named
// by ultraID ("Icon", "Name", "Desc" and the stat rows "Stat0".."Stat2" with "Name", "Value" and
// "BuyBtn/Price"), and the unlock window "ChooseWindow" whose "Content/Panel" holds the offer
// "Offer" (picks named by ultraID, each a button with "Icon", "Name", "Desc" and the overlay
// "Selected"), "ConfirmBtn" and "CloseBtn". The home screen calls InitContainers on its first frame.
UIUltraUpgradeManager& PlaceUltraScreen(engine::GameObject& parent);
