/*
 * Hands the front-most minion to the virtual camera and drops it when that minion's current life
 * ends. OnFrame lets go first, then looks for a new target only while none is held.
 */
#include "battle/FollowCamera.h"

#include "battle/CharacterMinionManager.h"
#include "battle/CharacterUnit.h"

engine::Ref<FollowCamera> FollowCamera::instance;

void FollowCamera::OnCreate() {
  instance = this;
  if (!BattleLinks::followCamera) BattleLinks::followCamera = this;  // a stand-in placed first stays
}

void FollowCamera::OnDestroyed() {
  if (instance == this) instance.Reset();
  if (BattleLinks::followCamera.Get() == this) BattleLinks::followCamera.Reset();
}

void FollowCamera::ChangeFollow(engine::UseRef<engine::GameObject> target) {
  target_ = target;
  if (engine::VirtualCamera* camera = cam.Get()) camera->SetFollow(target_.Get());
}

void FollowCamera::OnFrame() {
  engine::VirtualCamera* camera = cam.Get();
  if (!camera) return;
  // A pooled minion's next life is another minion: the camera lets go of it.
  if (!target_.Get() && camera->follow) camera->SetFollow(nullptr);
  // A live target is kept even when another minion gets ahead of it, so the camera does not jump
  // between minions.
  if (target_.Get()) return;
  const CharacterMinionManager* army = CharacterMinionManager::instance.Get();
  if (CharacterUnit* front = army ? army->closestUnit.Get() : nullptr)
    ChangeFollow(engine::UseRef<engine::GameObject>(&front->gameObject()));
}
