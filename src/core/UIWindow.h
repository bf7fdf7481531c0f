#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

// Base of the popup windows. The content is shown exactly while the window is open; with an
// animator the window plays "open" and "close", and the end of "close" calls AfterCloseAnim, which
// hides the content. Without one it opens and closes at once. Windows that add steps call these too.
class UIWindow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> contentContainer;
  engine::Ref<engine::ui::Animator> _theAnim;  // optional; keep it off contentContainer, which goes dark

  virtual void OpenWindow();
  virtual void CloseWindow();
  virtual void AfterCloseAnim();

  // Scene wiring: uses `anim` as the window's animator and lets its "AfterCloseAnim" event close
  // the content (through the virtual slot, so a derived window's override answers).
  void BindAnimator(engine::ui::Animator& anim);

  static constexpr const char* kOpenState = "open";
  static constexpr const char* kCloseState = "close";
  static constexpr const char* kAfterCloseEvent = "AfterCloseAnim";
};
