/*
 * Keeps floating texts in one flat list that no longer depends on the player once a text is
 * spawned. Tick derives position and alpha afresh from the elapsed time, and texts that expire or
 * go with a scene hand their string memory to the spares, which Spawn draws on first.
 */
#include "engine/fx/FloatingText.h"

#include <algorithm>

#include "engine/fx/Ease.h"

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;
constexpr float kFadeStart = 0.5f;  // fraction of the lifetime after which the text fades
}  // namespace

FloatingTextSystem::FloatingTextSystem() {
  texts_.reserve(kTextsRoom);
  spareTexts_.resize(kTextsRoom);
  for (std::string& spare : spareTexts_) spare.reserve(kFloatingTextRoom);
}

void FloatingTextPlayer::OnPlayFeedback() {
  Engine& engine = GetEngine();
  const bool persistent = &GetScene() == &engine.PersistentScene();
  engine.System<FloatingTextSystem>().Spawn(text_, Position() + settings.offset, settings, engine.FrameCount(),
                                            persistent);
}

void FloatingTextSystem::Spawn(std::string_view text, Vec3 position, const FloatingTextDef& settings, uint64_t frame,
                               bool persistent) {
  FloatingText t;
  if (!spareTexts_.empty()) {
    t.text = std::move(spareTexts_.back());
    spareTexts_.pop_back();
  }
  t.text.assign(text);
  t.origin = position;
  t.position = position;
  t.settings = settings;
  t.spawnFrame = frame;
  t.persistent = persistent;
  texts_.push_back(std::move(t));
}

void FloatingTextSystem::Tick(Engine& engine) {
  const float scaled = engine.time().deltaTime();
  const float unscaled = engine.time().unscaledDeltaTime();
  const uint64_t frame = engine.FrameCount();
  for (auto& t : texts_) {
    // A text spawned earlier in this frame stays at its origin and starts to age on the next
    // frame.
    if (t.spawnFrame == frame) continue;
    t.elapsed += t.settings.useUnscaledTime ? unscaled : scaled;
    // Keeps the division valid for a lifetime of zero or less.
    const float life = std::max(t.settings.lifetime, kTimeEpsilon);
    const float f = std::clamp(t.elapsed / life, 0.0f, 1.0f);
    t.position = t.origin + Vec3{0, t.settings.riseDistance * Evaluate(Ease::OutQuad, f), 0};
    // Full alpha for the first half, then a linear fade: at f = 0.75 it is 1 - 0.25 / 0.5 = 0.5.
    t.alpha = f <= kFadeStart ? 1.0f : 1.0f - (f - kFadeStart) / (1.0f - kFadeStart);
  }
  // Done after the loop, because Drop moves elements and shrinks the list.
  Drop([](const FloatingText& t) { return t.elapsed + kTimeEpsilon >= t.settings.lifetime; });
}

void FloatingTextSystem::OnSceneUnloading(Scene& scene) {
  // A text stores no scene, only the persistent flag, so unloading an ordinary scene drops all
  // non-persistent texts.
  const bool all = &scene == &scene.GetEngine().PersistentScene();
  Drop([all](const FloatingText& t) { return all || !t.persistent; });
}

}  // namespace engine
