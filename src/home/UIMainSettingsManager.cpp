/*
 * Keeps each sound switch, its save key and the event's listeners in step through one loop: a
 * change fires the event, and the response moves the switch and saves the value. Loading sends the
 * saved values round the same loop. Title taps are only counted when they happen; the frame update
 * either drops the count or opens the debug window.
 */
#include "home/UIMainSettingsManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/Services.h"
#include "home/UICheatMenuManager.h"

namespace {

void MirrorAndSave(engine::Engine& engine, const engine::Ref<engine::ui::Toggle>& toggle, const char* key,
                   const engine::Box& data) {
  const bool* value = data.As<bool>();
  if (!value) return;
  // Moving the switch notifies only when its state changes, which fires the same value once more.
  if (auto* t = toggle.Get()) t->SetIsOn(*value);
  engine.save().Save(key, *value);
}

}  // namespace

void UIMainSettingsManager::OnFirstFrame() {
  SetVersionText();
  LoadSettings();
}

void UIMainSettingsManager::OnFrame() {
  titleClickTimeCounter += GetEngine().time().deltaTime();
  // The gap is tested before the count, so a pause of a second always starts over: 19 taps, a
  // pause and one more tap make a count of 1.
  if (titleClickTimeCounter >= kTitleTapGap) {
    numTitleClicked = 0;
  } else if (numTitleClicked == kTitleTapsForCheats) {
    if (UICheatMenuManager* menu = cheatMenu.Get()) {
      menu->SetInitialValues();
      menu->OpenWindow();
    }
  }
}

void UIMainSettingsManager::SetVersionText() {
  const std::shared_ptr<engine::DeviceInfo>& device = GetEngine().services().device;
  const std::string version = device ? device->ApplicationVersion() : std::string{};
  // Only shown, never logged: the id is the player's own.
  const std::string id = device ? device->UniqueIdentifier().substr(0, kShownIdLength) : std::string{};
  if (auto* t = versionText.Get()) t->text = "v" + version;
  if (auto* t = playerID.Get()) t->text = "PID: " + id;
}

void UIMainSettingsManager::LoadSettings() {
  engine::SaveStore& save = GetEngine().save();
  // A key that was never saved loads as true, so both switches start audible on a new install.
  OnBGMToggleClicked(save.Load(kBGMUnmutedKey, true));
  OnSFXToggleClicked(save.Load(kSFXUnmutedKey, true));
}

void UIMainSettingsManager::OnBGMToggleClicked(bool value) { FireEvent(onBGMMute, value); }
void UIMainSettingsManager::OnSFXToggleClicked(bool value) { FireEvent(onSFXMute, value); }

void UIMainSettingsManager::OnBGMMuteChanged(const engine::Box& data) {
  MirrorAndSave(GetEngine(), bgmToggle, kBGMUnmutedKey, data);
}
void UIMainSettingsManager::OnSFXMuteChanged(const engine::Box& data) {
  MirrorAndSave(GetEngine(), sfxToggle, kSFXUnmutedKey, data);
}

void UIMainSettingsManager::SettingsTitleClicked() {
  ++numTitleClicked;
  titleClickTimeCounter = 0;
}
