#pragma once
#include "engine/core/GameObject.h"

class UICardsManager;

// The cards screen under `parent` ("Cards"): the equipped row ("Equipped/Row/Content"), the buy
// buttons ("BuyCardBtn", "BuySlotBtn"), the collection ("Collection/List/Content", one tile per
// card named by its id, with "CardBtn" and "ActivateBtn"), and the info ("CardInfo"), reward
// ("CardReward/Content") and free-gems ("FreeGems") popups. Wired to the profile's collection.
UICardsManager& PlaceCardsScreen(engine::GameObject& parent);
