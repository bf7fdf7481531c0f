/*
 * Only raises the event: EndRound neither closes the window nor touches the run.
 */
#include "hud/UIEndRoundPopup.h"

void UIEndRoundPopup::EndRound() { FireEvent(onEndRound); }
