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

// Characters a text's memory is made with: a reward text with two amounts.
inline constexpr size_t kFloatingTextRoom = 48;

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
  // Room for the texts of a busy field (a hit and a kill text for hundreds of enemies), made up front
  // so a steady frame allocates nothing: a short text (kept in the string itself) must not leave a
  // string without room for the next, longer one.
  FloatingTextSystem();
  FrameSlot Slot() const override { return FrameSlot::FloatingTexts; }
  void Tick(Engine& engine) override;
  void OnSceneUnloading(Scene& scene) override;

  void Spawn(std::string_view text, Vec3 position, const FloatingTextDef& settings, uint64_t frame, bool persistent);
  const std::vector<FloatingText>& Texts() const { return texts_; }

 private:
  // Removes the texts `gone` picks, in order; their memory goes to the spares for the next texts.
  template <class Gone>
  void Drop(Gone gone) {
    size_t out = 0;
    for (size_t i = 0; i < texts_.size(); ++i) {
      FloatingText& t = texts_[i];
      if (gone(t)) {
        spareTexts_.push_back(std::move(t.text));
        continue;
      }
      if (out != i) texts_[out] = std::move(t);
      ++out;
    }
    texts_.resize(out);
  }

  static constexpr size_t kTextsRoom = 512;
  std::vector<FloatingText> texts_;
  std::vector<std::string> spareTexts_;  // the memory of texts that have faded, for the next ones
};

// Plays a floating text at its object's position: the text stays where it was spawned and animates
// on its own, so the object may move on or go back to a pool right after Play().
class FloatingTextPlayer : public Feedback {
 public:
  explicit FloatingTextPlayer(FloatingTextDef def = {}) : settings(def) { text_.reserve(kFloatingTextRoom); }

  FloatingTextDef settings;
  // Copied into the text's kept memory, so a text set at every kill allocates nothing once it has grown.
  void SetText(std::string_view richText) { text_.assign(richText); }
  const std::string& Text() const { return text_; }

 protected:
  void OnPlayFeedback() override;

 private:
  std::string text_;
};

}  // namespace engine
