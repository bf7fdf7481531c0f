#pragma once
#include <vector>

#include "engine/core/GameObject.h"

class Enemy;

// A wave that rises from below the tower across the whole field and knocks back each enemy it
// meets, once per wave. It is on for 8 scaled seconds from SetPushWave and is then discarded.
class PushWave : public engine::Component {
 public:
  static constexpr float kLifeTime = 8.0f;
  static constexpr engine::Vec2 kStartPos{0.0f, -14.0f};

  float speed = 5.0f;  // world units per scaled second along the wave's up axis
  // The enemies this wave has pushed, each in the life it was pushed in.
  std::vector<engine::UseRef<Enemy>> pushedEnemies;
  float pushStrength = 0.0f;

  void SetPushWave(float strength);
  void DisableWave();

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnFrame() override;
};
