#pragma once
#include <memory>

#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/event/Box.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UICheatMenuManager;

// Save keys of the two switches (true = audible).
inline constexpr const char* kBGMUnmutedKey = "is-bgm-unmuted";
inline constexpr const char* kSFXUnmutedKey = "is-sfx-unmuted";

// The settings screen: the music and sound switches (replayed from the save on its first frame, so
// the sound player learns them), the version and a short player id, and the debug gesture on the
// title: 20 taps, each within a second of the last, open the debug window.
class UIMainSettingsManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> bgmToggle;
  engine::Ref<engine::ui::Toggle> sfxToggle;
  engine::Ref<engine::ui::Text> versionText;
  engine::Ref<engine::ui::Text> playerID;
  std::shared_ptr<GameEvent> onBGMMute;  // boxed bool: true = audible
  std::shared_ptr<GameEvent> onSFXMute;
  int numTitleClicked = 0;
  float titleClickTimeCounter = 0;  // scaled seconds since the last title tap
  engine::Ref<UICheatMenuManager> cheatMenu;

  // The switches' change notifications: fire the new state.
  void OnBGMToggleClicked(bool value);
  void OnSFXToggleClicked(bool value);
  // Responses to the two events: a boxed bool moves the switch and is saved; anything else is ignored.
  void OnBGMMuteChanged(const engine::Box& data);
  void OnSFXMuteChanged(const engine::Box& data);
  void SettingsTitleClicked();
  void SetVersionText();
  void LoadSettings();

  static constexpr int kTitleTapsForCheats = 20;
  static constexpr float kTitleTapGap = 1.0f;
  static constexpr size_t kShownIdLength = 10;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
