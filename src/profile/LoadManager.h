#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The loading scene's loader: it opens PlayerManager::sceneToLoad in the background with a moving
// bar and a percentage, holds the loaded scene back for half a real second, then lets it open. A
// player who has finished no run is sent to "TutorialScene1" whatever was asked. Entering the
// loading scene always sets the game speed back to 1.
class LoadManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> loadText;
  engine::Ref<engine::ui::Slider> loadingSlider;

  // The background load in progress, for tests; null before the first frame.
  const std::shared_ptr<engine::AsyncLoad>& CurrentLoad() const { return load_; }

  static constexpr float kHeldProgress = 0.9f;  // a held-back load reports this once it is ready
  static constexpr float kOpenDelay = 0.5f;     // real seconds
  static constexpr const char* kFirstRunScene = "TutorialScene1";
  static constexpr const char* kFallbackScene = "HomeScene";

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Sequence LoadAsynchronously();
  void ShowProgress(float progress);
  std::shared_ptr<engine::AsyncLoad> load_;
};
