/*
 * Formats one tier and stage pair twice: for the overlay's label and for the message a tap fires.
 */
#include "home/UILockOverlay.h"

#include "engine/text/Format.h"

void UILockOverlay::SetLockText() {
  if (auto* text = reqText.Get()) text->text = engine::Format("Tier {0}<br>Stage {1}", reqTier, reqStage);
}

void UILockOverlay::OnClick() {
  FireEvent(onMessageShow, engine::Box(engine::Format("Unlocked after reaching<br>Tier {0} - Stage {1}", reqTier, reqStage)));
}
