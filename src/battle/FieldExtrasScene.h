#pragma once
#include "battle/ObjectTemplate.h"
#include "engine/core/Scene.h"

class GameplayCameraManager;

// The battle's cameras: the real camera, the fixed camera over the whole field, the follow camera
// on the front-most minion (x locked, kept out of the spawn area) and the switch between them,
// answering the run screen's show-follow-camera event.
namespace battle_cameras {
inline constexpr float kFieldSize = 15.0f;   // half the visible height of the fixed camera
inline constexpr float kFollowSize = 10.0f;  // the follow camera looks closer
inline constexpr float kFollowDamping = 0.25f;
inline constexpr float kBlendTime = 1.0f;
}  // namespace battle_cameras

GameplayCameraManager& PlaceBattleCameras(engine::Scene& scene);

// The tower's field effects: the burning-field template (for the effect pools) and the push-wave
// sender with its template; the burning-field sender draws from the effect pools.
engine::GameObject& MakeBurningField(engine::Scene& scene);
engine::GameObject& MakePushWave(engine::Scene& scene);
void PlaceTowerFieldEffects(engine::Scene& scene);
