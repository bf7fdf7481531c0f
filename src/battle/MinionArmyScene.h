#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

struct UnitBodyDef;

class CharacterMinionManager;
class CharacterStats;

// The body every minion kind shares: the minion's contact circle and its plain look.
UnitBodyDef MinionBody(const char* name, engine::GameObject* parent, int sortingOrder);

// The minion template of the battle scene: body, contact circle on the minion layer, sprite, hit
// points, combat numbers and the looks of the special minions.
engine::GameObject& MakeMinion(engine::Scene& scene);

// Places the minion army with its spawn point and its event; called by the battle scene builder.
CharacterMinionManager& PlaceMinionArmy(engine::Scene& scene, CharacterStats& stats, bool godModTesting = false);
