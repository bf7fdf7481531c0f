#pragma once
#include "engine/core/GameObject.h"

class UIMainSettingsManager;

// The settings screen over the home canvas, opened by the gear "TopRow/SettingsBtn":
//   "SettingsScreen"                 always active (its first frame replays the saved switches)
//   "SettingsScreen/Panel"           the shown part: "Title" (the debug gesture), "BGMToggle",
//                                    "SFXToggle", "Version", "PlayerID", "BackBtn"
//   "SettingsScreen/CheatMenu/Panel" the debug window: "TimescaleToggle", "RubiesInput",
//                                    "GemsInput", "CoresInput", "TierInput", "StageInput",
//                                    "ConfirmBtn", "CloseBtn"
UIMainSettingsManager& PlaceSettings(engine::GameObject& homeCanvas);
