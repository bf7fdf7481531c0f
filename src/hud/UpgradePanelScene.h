#pragma once
#include "engine/core/Scene.h"
#include "hud/RunScreenScene.h"

class CharacterInventory;
class UIUpgradeManager;
class UIUpgradeInfoPopup;

// The in-run upgrade panel in the run screen's three tab screens: scroll lists
// "Panels/OffenseTabScreen/List/Content" (and likewise) of rows named by their upgrade id ("OFF001")
// with "Title", "Value", "BuyBtn" (its label the price) and "InfoBtn"; the info popup
// "UpgradeInfoCanvas/UpgradeInfo". The panel answers the stage
// announcement after every other listener of the run screen; its rows' coins go to `wallet`.
UIUpgradeManager& PlaceUpgradePanel(engine::Scene& scene, const RunScreenObjects& runScreen, CharacterInventory& wallet);
