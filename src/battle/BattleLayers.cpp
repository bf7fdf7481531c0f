/*
 * Enters the battle's layer names in the given engine's own table, keyed by the layer constants;
 * the Default layer is not named here.
 */
#include "battle/BattleLayers.h"

#include "engine/physics/LayerNames.h"

namespace BattleLayers {

void Register(engine::Engine& engine) {
  engine::LayerNames& names = engine::LayerNames::Of(engine);
  names.Set(Minion, "Minion");
  names.Set(Enemy, "Enemy");
  names.Set(Tower, "Tower");
  names.Set(Barrier, "Barrier");
  names.Set(Wall, "Wall");
  names.Set(EnemyDetectTrigger, "EnemyDetectTrigger");
  names.Set(MinionDetectTrigger, "MinionDetectTrigger");
}

}  // namespace BattleLayers
