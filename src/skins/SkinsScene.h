#pragma once
#include "engine/core/GameObject.h"

class UIPlayerSkinManager;

// The skins screen under `parent` (a full-screen node): "Skins" with the equipped panel "Equipped"
// ("Image", "Name", "RubyBonus") over the scroll list "List/Content" of lines named by their skinID.
// A line holds "Name", "Orbs", the tiles "Tier0".."Tier2" ("Button", "Equipped", "Locked/BuyBtn")
// and the line cover "Locked" ("Gem/BuyBtn" or "Goal/HowTo"). Over them the variant window
// "SkinInfo/Content/Panel" ("EquipBtn", "CloseBtn") and the purchase window
// "Purchase/Content/Panel" ("ConfirmBtn", "CancelBtn"). The home screen calls InitializeSkins on
// its first frame.
UIPlayerSkinManager& PlaceSkins(engine::GameObject& parent);
