#pragma once
#include <cstdint>
#include <memory>

#include "battle/RunLoopScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Vec.h"

class CharacterStats;
class CharacterDefense;
class CharacterMinionManager;
class CharacterUltraWeaponManager;
class EnemySpawner;
class ParticlePool;
class SOUpgradeDatabase;

// Field layout of the battle scene, in world units (portrait: x across, y up the field).
namespace gameplay_field {
inline constexpr engine::Vec2 kTowerPos{0.0f, -11.0f};
inline constexpr engine::Vec2 kTowerSize{6.0f, 2.0f};
inline constexpr engine::Vec2 kMinionSpawnPos{0.0f, -9.5f};
inline constexpr float kWallX = 7.0f;         // screen walls at -kWallX and +kWallX
inline constexpr float kEnemySpawnY = 13.0f;  // where the stage manager places new enemies
inline constexpr float kMinionRadius = 0.3f;
inline constexpr float kEnemyRadius = 0.35f;
}  // namespace gameplay_field

// Test switches and scene data of one battle scene.
struct GameplaySceneDef {
  bool towerGodmode = false;   // the tower takes no damage
  bool minionGodmode = false;  // minions spawn with huge damage and hit points
  float extraLifeInvincibilityTime = 0.0f;
  // The run stats' upgrades; null: the game's database from the asset registry.
  std::shared_ptr<SOUpgradeDatabase> upgradeDatabase;
  RunLoopDef runLoop;  // stage table and stage pace
  // False for the side modes: no stages, no run controller, and the tower's fall leaves the main
  // game's run in progress alone. The side mode places its own foe and run wallet.
  bool stageLoop = true;
};

// What the builder placed, for tests and for builders that add to the scene.
struct GameplaySceneObjects {
  engine::Ref<CharacterStats> stats;
  engine::Ref<CharacterDefense> tower;
  engine::Ref<CharacterMinionManager> minions;
  engine::Ref<EnemySpawner> spawner;
  engine::Ref<ParticlePool> particles;
  RunLoopObjects runLoop;  // run wallet, run controller, stage manager
  engine::Ref<CharacterUltraWeaponManager> ultraWeapons;
};

// The physics settings of the battle: its collision matrix (minions, enemies, tower, walls and the two
// trigger layers) and a world without the continuous-collision pass.
void SetBattleCollisionMatrix(engine::Engine& engine);

// Places the battle's components with their wiring. Later parts (run controller, stage manager,
// cameras, cards, weapons) add theirs here; the screens over the battle (game-over screen, HUD) are
// placed by the run scenes of hud/RunEndScene.h.
GameplaySceneObjects BuildGameplayScene(engine::Scene& scene, const GameplaySceneDef& def = {});

