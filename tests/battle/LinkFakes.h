#pragma once
// Stand-ins for the parts the battle reaches through its links (skins, follow camera, push waves,
// burning fields): each publishes itself when created and records what it was asked.
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleLinks.h"
#include "engine/core/Engine.h"

namespace battle_test {

class FakeSkin : public EquippedSkinLink {
 public:
  std::string factorySprite = "skin_factory";
  std::vector<std::string> unitSprites{"skin_0", "skin_1", "skin_2"};
  std::string FactorySkinSprite() const override { return factorySprite; }
  std::vector<std::string> UnitSkinSprites() const override { return unitSprites; }

 protected:
  void OnCreate() override { BattleLinks::equippedSkin = this; }
};

class FakeFollowCamera : public FollowCameraLink {
 public:
  std::vector<engine::UseRef<engine::GameObject>> follows;
  void ChangeFollow(engine::UseRef<engine::GameObject> target) override { follows.push_back(target); }

 protected:
  void OnCreate() override { BattleLinks::followCamera = this; }
};

class FakePushWave : public PushWaveLink {
 public:
  std::vector<std::pair<double, float>> waves;  // scaled time, strength
  void SendPushWave(float pushStrength) override { waves.emplace_back(GetEngine().time().time(), pushStrength); }

 protected:
  void OnCreate() override { BattleLinks::pushWave = this; }
};

class FakeBurningFields : public BurningFieldLink {
 public:
  std::vector<std::pair<float, engine::Vec2>> fields;  // damage, position
  void DropBurningField(float burnDmg, engine::Vec2 pos) override { fields.emplace_back(burnDmg, pos); }

 protected:
  void OnCreate() override { BattleLinks::burningField = this; }
};

// Puts a stand-in into the active scene; it publishes itself at once.
template <class Fake>
Fake& AddFake(engine::Engine& engine) {
  return engine.ActiveScene().CreateObject("Fake link").AddComponent<Fake>();
}

}  // namespace battle_test
