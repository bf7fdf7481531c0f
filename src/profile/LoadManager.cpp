/*
 * Resets the game speed, picks the scene to open and runs a sequence that loads it in the
 * background while the bar and the percentage follow. The sequence reads its target from the
 * profile when it starts, so the first-run override has to be in place before StartSequence.
 */
#include "profile/LoadManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"

void LoadManager::OnCreate() { GetEngine().time().SetTimeScale(1.0f); }

void LoadManager::OnFirstFrame() {
  PlayerManager* profile = PlayerManager::instance.Get();
  if (profile) {
    const PlayerTrackedStats* tracked = profile->playerTrackedStats.Get();
    // Without tracked stats the requested scene stands, as a new player cannot be told from a
    // returning one.
    if (tracked && tracked->totalRuns <= 0) profile->SetSceneToLoad(kFirstRunScene);
  }
  StartSequence(LoadAsynchronously());
}

engine::Sequence LoadManager::LoadAsynchronously() {
  engine::Engine& engine = GetEngine();
  const PlayerManager* profile = PlayerManager::instance.Get();
  std::string target = profile ? profile->sceneToLoad : kFallbackScene;
  if (!engine.HasScene(target)) {
    // A load of a missing scene would never finish and leave the player on this screen for good.
    engine::Log::PrintError("Scene to load '" + target + "' does not exist; loading " + kFallbackScene);
    target = kFallbackScene;
  }
  load_ = engine.LoadSceneAsync(target);
  load_->allowSceneActivation = false;
  const std::shared_ptr<engine::AsyncLoad> load = load_;
  // With activation held, progress stops at 0.9 and isDone stays false; only the release after the
  // pause lets this loop end.
  while (!load->isDone) {
    ShowProgress(load->progress);
    if (load->progress >= kHeldProgress) {
      if (auto* slider = loadingSlider.Get()) slider->SetValue(load->progress);
      // Real seconds keep the pause the same length whatever the time scale is.
      co_await engine::WaitRealSeconds{kOpenDelay};
      load->allowSceneActivation = true;
    }
    co_await engine::WaitFrame{};
  }
}

void LoadManager::ShowProgress(float progress) {
  if (auto* slider = loadingSlider.Get()) slider->SetValue(progress);
  if (auto* text = loadText.Get()) text->text = engine::FormatFloat(progress * 100.0f) + "%";
}
