#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/event/Box.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

// The message toast: a text shown over every screen until its "Show" animation ends.
class UIMessagePopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> contentContainer;
  engine::Ref<engine::ui::Animator> _theAnim;  // has the state "Show", whose end calls AfterShowAnim
  engine::Ref<engine::ui::Text> messageText;

  // Response: a string is shown; anything else is ignored. A message arriving while one shows
  // replaces the text at once, and the running "Show" goes on.
  void OnMessageShow(const engine::Box& data);
  void AfterShowAnim();

  // Scene wiring: uses `anim` and lets its "AfterShowAnim" event hide the toast.
  void BindAnimator(engine::ui::Animator& anim);

  static constexpr const char* kShowState = "Show";
  static constexpr const char* kAfterShowEvent = "AfterShowAnim";
};
