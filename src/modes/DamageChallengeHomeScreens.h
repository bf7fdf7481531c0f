#pragma once
#include "engine/core/GameObject.h"

class UIDamageChallengeManager;
class UIDamageChallengeRewardManager;

struct DamageChallengeScreens {
  UIDamageChallengeManager& window;
  UIDamageChallengeRewardManager& result;
};

// The damage challenge's home screens, for the hub's properties:
//   "HomeCanvas/ChallengeWindow"   the challenge window, hidden: "Content/Panel" with "LeagueImage",
//                                  "League", "Best", "Tickets", "ResetTime", the rows
//                                  "Milestones/Content/Milestone0", ... ("DamageReq"),
//                                  "StartBtn" and "CloseBtn"
//   "HomeCanvas/ChallengeResult"   the result window, hidden: "Content/Panel" with "Damage", the
//                                  tiles "Rewards/Reward0", ... and "CloseBtn"
// and the home screen's "ChallengeBtn", which opens the challenge window.
DamageChallengeScreens PlaceDamageChallengeScreens(engine::GameObject& homeCanvas, engine::GameObject& homeScreen);
