/*
 * Shows a boxed string by activating the container, setting the text and starting the animation;
 * the animator event subscribed in BindAnimator then leads to AfterShowAnim, which hides the
 * container again.
 */
#include "core/UIMessagePopup.h"

#include <string>

void UIMessagePopup::OnMessageShow(const engine::Box& data) {
  const std::string* message = data.As<std::string>();
  if (!message) return;
  if (auto* content = contentContainer.Get()) content->SetActive(true);
  if (auto* text = messageText.Get()) text->text = *message;
  if (auto* anim = _theAnim.Get()) anim->Play(kShowState);
}

void UIMessagePopup::AfterShowAnim() {
  if (auto* content = contentContainer.Get()) content->SetActive(false);
}

void UIMessagePopup::BindAnimator(engine::ui::Animator& anim) {
  _theAnim = &anim;
  anim.Event(kAfterShowEvent).Add(this, &UIMessagePopup::AfterShowAnim);
}
