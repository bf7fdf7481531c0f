#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event/Box.h"
#include "engine/save/SaveStore.h"

class Card;

// One card's saved record: level (0 not owned, 1..6, 6 "MAXED"), copies since the last level and
// the equipped flag, under cardID + "-card-data" + "-level" / "-exp" / "-is-equipped". Also the
// payload of the equip and unequip events. Each change is written at once to the store it is given.
class PlayerCardData : public engine::Boxable {
 public:
  static constexpr int32_t kMaxLevel = 6;

  PlayerCardData(std::string id, int32_t level, int32_t exp);

  std::array<int32_t, 6> levelReqs;  // copies needed at levels 0..5 for the next level
  std::string cardID;
  int32_t level = 0;
  int32_t exp = 0;
  bool isEquipped = false;
  std::string cardLoadString;  // cardID + "-card-data"

  void LoadData(engine::SaveStore& store);
  void SetEquipped(bool equipped, engine::SaveStore& store);
  // Copies, one at a time: each that reaches the level's need levels up with the count back at 0
  // (no carry). Nothing happens at level 6.
  void AddExp(int32_t expToAdd, engine::SaveStore& store);
  void LevelUp(engine::SaveStore& store);
  // "MAXED" at level 6; otherwise "exp/need" (a card not owned shows 0/1: its first copy owns it).
  std::string GetExpString() const;

  std::string LevelKey() const { return cardLoadString + "-level"; }
  std::string ExpKey() const { return cardLoadString + "-exp"; }
  std::string EquippedKey() const { return cardLoadString + "-is-equipped"; }
};

// What one draw gave: the payload of onCardRewarded.
struct CardRewardedData {
  std::shared_ptr<Card> card;
  std::shared_ptr<PlayerCardData> cardData;
  int32_t cardExp = 0;  // copies after the draw
  int32_t cardLevel = 0;
  int32_t oldLevel = 0;
  int32_t oldExp = 0;
  std::string oldExpString;
};
