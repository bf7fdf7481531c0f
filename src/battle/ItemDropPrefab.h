#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"

class ItemSpawnerManager;

// One flying coin: pops out to a point near where it dropped, then flies to the coin counter and
// goes back to its manager's pool.
class ItemDropPrefab : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> _theAnim;  // designer-set look; nothing reads them
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<ItemSpawnerManager> manager;  // found among the parents on the first frame

  void SetDrop(engine::Vec2 startingPos, engine::Vec2 droppedPos, engine::Vec2 endingPos);

  static constexpr float kDropTime = 0.8f;
  static constexpr float kFlyTime = 0.15f;

 protected:
  void OnFirstFrame() override;

 private:
  ItemSpawnerManager* Manager();
};
