#include "core/UIWindow.h"

void UIWindow::OpenWindow() {
  if (auto* content = contentContainer.Get()) content->SetActive(true);
  // Playing "open" during a close drops the close, whose end event then never fires.
  if (auto* anim = _theAnim.Get()) anim->Play(kOpenState);
}

void UIWindow::CloseWindow() {
  if (auto* anim = _theAnim.Get()) {
    anim->Play(kCloseState);
    return;
  }
  if (auto* content = contentContainer.Get()) content->SetActive(false);
}

void UIWindow::AfterCloseAnim() {
  if (auto* content = contentContainer.Get()) content->SetActive(false);
}

void UIWindow::BindAnimator(engine::ui::Animator& anim) {
  _theAnim = &anim;
  anim.Event(kAfterCloseEvent).Add(this, &UIWindow::AfterCloseAnim);
}
