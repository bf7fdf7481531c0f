#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fx/Feedback.h"

namespace engine {

struct FloatingTextDef {
  float lifetime = 1.0f;      // seconds on screen
  float riseDistance = 1.0f;  // world units risen over the lifetime
  Vec3 offset;                // from the player's position
  Color color = Color::White();
  float size = 1.0f;
  int sortingOrder = 100;
  bool useUnscaledTime = false;
};

// One text on its way up; lives in FloatingTextSystem, not on any object.
struct FloatingText {
  std::string text;  // rich text, parsed by whoever draws it
  Vec3 origin;
  Vec3 position;
  float elapsed = 0;
  float alpha = 1;
  FloatingTextDef settings;
  uint64_t spawnFrame = 0;
  bool persistent = false;  // spawned from an object kept across scenes
};

// Keeps the floating texts, moves them up and fades them out (frame phase 6). Texts of a scene go
// with it when it unloads.
class FloatingTextSystem : public EngineSystem {
 public:
  // Room for the texts of a busy field (a hit and a kill text for hundreds of enemies), kept so a
  // steady frame allocates nothing.
  FloatingTextSystem() {
    texts_.reserve(kTextsRoom);
    spareTexts_.reserve(kTextsRoom);
  }
  FrameSlot Slot() const override { return FrameSlot::FloatingTexts; }
  void Tick(Engine& engine) override;
  void OnSceneUnloading(Scene& scene) override;

  void Spawn(std::string_view text, Vec3 position, const FloatingTextDef& settings, uint64_t frame, bool persistent);
  const std::vector<FloatingText>& Texts() const { return texts_; }

 private:
  static constexpr size_t kTextsRoom = 512;
  std::vector<FloatingText> texts_;
  std::vector<std::string> spareTexts_;  // the memory of texts that have faded, for the next ones
};

// Plays a floating text at its object's position: the text stays where it was spawned and animates
// on its own, so the object may move on or go back to a pool right after Play().
class FloatingTextPlayer : public Feedback {
 public:
  explicit FloatingTextPlayer(FloatingTextDef def = {}) : settings(def) { text_.reserve(kTextRoom); }

  FloatingTextDef settings;
  // Copied into the text's kept memory, so a text set at every kill allocates nothing once it has grown.
  void SetText(std::string_view richText) { text_.assign(richText); }
  const std::string& Text() const { return text_; }

 protected:
  void OnPlayFeedback() override;

 private:
  static constexpr size_t kTextRoom = 48;  // a reward text with two amounts
  std::string text_;
};

}  // namespace engine
