/*
 * Builds the battle's cameras and the tower's field effects. The two virtual cameras compete by
 * priority, and the manager placed last is wired to the onShowFollowCamera event to swap those
 * priorities. The burning field and the push wave are templates: each call creates one new object
 * with a trigger on the enemy-detecting layer, handing its component what it needs.
 */
#include "battle/FieldExtrasScene.h"

#include "battle/BattleLayers.h"
#include "battle/BurningField.h"
#include "battle/FollowCamera.h"
#include "battle/GameplayCameraManager.h"
#include "battle/LockCameraX.h"
#include "battle/PushWave.h"
#include "battle/TowerFieldEffects.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

using namespace battle_cameras;

GameplayCameraManager& PlaceBattleCameras(engine::Scene& scene) {
  engine::Engine& e = scene.GetEngine();
  auto& rig = e.System<engine::CameraRig>();
  // The default for switches in both directions: the view eases over 1 second, and the manager
  // waits for a running blend before it moves the real camera home.
  rig.defaultBlend = {engine::BlendCurve::EaseInOut, kBlendTime};

  auto& mainObject = scene.CreateObject("MainCamera");
  mainObject.SetPosition(GameplayCameraManager::kHomePos);
  auto& main = mainObject.AddComponent<engine::Camera>();
  main.orthographicSize = kFieldSize;
  main.backgroundColor = {0.08f, 0.09f, 0.14f, 1.0f};

  auto& normalObject = scene.CreateObject("NormalCamera");
  normalObject.SetPosition(GameplayCameraManager::kHomePos);
  auto& normal = normalObject.AddComponent<engine::VirtualCamera>();
  // Starts above the follow camera, 10 against 0, so the battle opens on the whole field.
  normal.priority = GameplayCameraManager::kShownPriority;
  normal.orthographicSize = kFieldSize;

  auto& followObject = scene.CreateObject("FollowCamera");
  followObject.SetPosition(GameplayCameraManager::kHomePos);
  auto& follow = followObject.AddComponent<engine::VirtualCamera>();
  follow.priority = GameplayCameraManager::kHiddenPriority;
  follow.orthographicSize = kFollowSize;
  follow.followDamping = kFollowDamping;
  followObject.AddComponent<LockCameraX>();
  followObject.AddComponent<FollowCamera>().cam = &follow;

  auto& manager = scene.CreateObject("GameplayCameraManager").AddComponent<GameplayCameraManager>();
  manager.cameraBrain = &main;
  manager.normalCamera = &normal;
  manager.followCamera = &follow;
  Wire(manager.gameObject(), GameEvent::Get(e, "onShowFollowCamera"), &manager, &GameplayCameraManager::OnCameraChange);
  return manager;
}

engine::GameObject& MakeBurningField(engine::Scene& scene) {
  auto& root = scene.CreateObject("BurningField");
  root.SetLocalScale(1.5f);  // 2.4 units across
  root.AddComponent<engine::SpriteRenderer>("burning_field", engine::Color::White(), 3);
  engine::ParticleEffectDef fire;
  fire.duration = 4.0f;
  // The fire does not start by itself when the object is switched on; BurningField holds the
  // effect through burnParticles.
  fire.playOnEnable = false;
  fire.color = {1.0f, 0.55f, 0.15f, 1.0f};
  fire.count = 18;
  fire.size = 0.6f;
  auto& effect = root.AddComponent<engine::ParticleEffect>(fire);
  engine::ColliderDef area;
  area.shape = engine::ColliderShape::Circle;
  // Local radius, scaled by the root: 0.8 x 1.5 = 1.2 units, which gives the 2.4 units across.
  area.radius = 0.8f;
  area.layer = BattleLayers::EnemyDetectTrigger;
  area.isTrigger = true;
  root.AddComponent<engine::Collider>(area);
  root.AddComponent<BurningField>().burnParticles = &effect;
  return root;
}

engine::GameObject& MakePushWave(engine::Scene& scene) {
  auto& root = scene.CreateObject("PushWave");
  root.SetLocalScale(3.3f);  // wider than the field
  root.AddComponent<engine::SpriteRenderer>("push_wave_front", engine::Color::White(), 4);
  engine::ColliderDef front;
  front.shape = engine::ColliderShape::Box;
  // Scaled by 3.3, the front is about 16.9 units wide and 1 unit deep.
  front.size = {5.12f, 0.3f};
  front.layer = BattleLayers::EnemyDetectTrigger;
  front.isTrigger = true;
  root.AddComponent<engine::Collider>(front);
  root.AddComponent<PushWave>().speed = 5.0f;
  return root;
}

void PlaceTowerFieldEffects(engine::Scene& scene) {
  auto& root = scene.CreateObject("TowerFieldEffects");
  // The template is handed over as a function, so this line puts no wave into the scene.
  root.AddComponent<PushWaveSender>().pushWavePrefab = MakePushWave;
  root.AddComponent<BurningFieldSender>();
}
