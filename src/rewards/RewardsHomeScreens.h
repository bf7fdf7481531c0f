#pragma once
#include "engine/core/GameObject.h"

class UIChanceWheelManager;
class UIMarketManager;

// The home screen's entries of the chance wheel and the gem market: "WheelBtn" and "MarketBtn" on
// the home screen, the wheel popup "HomeCanvas/Wheel" and the full-screen market
// "HomeCanvas/MarketScreen" with its "BackBtn". Built from the shipped wheel and market data; without
// it nothing is placed.
void PlaceRewardsHomeEntries(engine::GameObject& canvas, engine::GameObject& homeScreen);

UIChanceWheelManager* PlaceChanceWheel(engine::GameObject& canvas);
UIMarketManager* PlaceGemMarket(engine::GameObject& canvas);
