#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"

class CharacterDefense;
class DamageChallengeBossEnemy;

// The damage dealt to the challenge's boss, kept while the tower stands and announced (boxed double
// on `onDamageDealtChanged`) in each frame it grew. Frozen at the tower's fall, so the score the end
// panel records is the one the player saw.
class DamageChallengeDamageTracker : public engine::Component {
 public:
  engine::Ref<DamageChallengeBossEnemy> boss;
  engine::Ref<CharacterDefense> tower;
  std::shared_ptr<GameEvent> onDamageDealtChanged;
  double damageDealt = 0.0;

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;
};

// A live damage text: answers boxed doubles only, shown truncated to a whole number.
class UIDamageDealtText : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> damageDealtText;

  void OnDamageDealtChanged(const engine::Box& data);
};

// The challenge scene's end panel, opened by the tower's fall: the period's best before this attempt,
// then this attempt's damage goes to the profile's best. Home leaves for the home scene.
class UIDamageChallengeGameOverManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // hidden until the fall
  engine::Ref<engine::ui::Text> damageDealtText;          // nothing writes it
  engine::Ref<engine::GameObject> newRecordTextObject;    // nothing shows it
  engine::Ref<engine::ui::Text> previousHighestDamageText;
  engine::Ref<DamageChallengeDamageTracker> damageTracker;

  void SetScreen();
  void HomeBtnClicked();
};
