#pragma once
#include "battle/BattleLinks.h"
#include "battle/ObjectTemplate.h"

// The tower's two field effects, answering its seams: a new push wave from the template for every
// push, and burning fields from the effect pools. Each publishes itself while it lives.
class PushWaveSender : public PushWaveLink {
 public:
  static constexpr engine::Vec2 kCreatePos{0.0f, -10.0f};
  ObjectTemplate pushWavePrefab;  // PushWave on the root
  void SendPushWave(float pushStrength) override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};

class BurningFieldSender : public BurningFieldLink {
 public:
  void DropBurningField(float burnDmg, engine::Vec2 pos) override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};
