#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"

// The dungeon keys of the profile: two a day for each of the first two dungeons, refilled once 24
// hours have passed since the last refill (tested only when the profile starts, once a launch), and
// the level chosen for the next dungeon scene, which is not saved.
class PlayerDungeonManager : public engine::Component {
 public:
  static constexpr int kSlotCount = 3;       // the third slot is never loaded nor refilled
  static constexpr int kDailyKeys = 2;
  static constexpr const char* kKeysKeyStem = "dungeon-keys-";
  static constexpr const char* kDailyCheckKey = "daily-dungeon-key-check";

  std::array<int, kSlotCount> dungeonKeys{};
  engine::DateTime lastDailyKeyCheck{};
  int dungeonTierSelected = 0;

  void SetDungeonTier(int tier) { dungeonTierSelected = tier; }
  // One key less in that slot, saved at once; callers enter only with a key left.
  void UseDungeonKey(int dungeonIndex);
  // Refills both saved slots when a whole day has passed since the last refill.
  void DailyKeyResetCheck();
  // Keys of a dungeon index; 0 for an index outside the slots.
  int KeysOf(int dungeonIndex) const;

  static std::string KeysKey(int dungeonIndex) { return kKeysKeyStem + std::to_string(dungeonIndex); }

 protected:
  void OnCreate() override;
};
