/*
 * Chooses a particle style from words in an effect's names and computes which particles are
 * visible at its current time. Nothing is stored between frames: each particle's birth, direction,
 * speed and size follow from the effect's seed, the cycle number and the particle's index. The
 * same state therefore gives the same picture, however often it is drawn.
 */
#include "engine/window/ParticleLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/render/ParticleEffect.h"

namespace engine::window {

namespace {

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower needs an unsigned char value; a negative plain char would be undefined behaviour.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Hash-based numbers: the drawing never touches the game's random generator.
float Hash01(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result runs from 0 to 1, both included.
  return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

}  // namespace

ParticleLook LookForEffect(std::string_view materialName, std::string_view objectName) {
  // The space keeps a word from matching across the join of the two names. The tests run in order
  // and the first match wins, so "fire_hit" becomes a flame and not a spark; with no match the
  // defaults stay.
  const std::string n = Lower(materialName) + " " + Lower(objectName);
  ParticleLook l;
  if (Has(n, "explo") || Has(n, "blast")) {
    l = {"explosion", true, 1.5f, 4, 0, 360, 0.6f, 1.6f, 0.8f, true, true};
  } else if (Has(n, "death") || Has(n, "die") || Has(n, "smoke") || Has(n, "dust")) {
    l = {"smoke", true, 2.0f, 3, 0.6f, 360, 0.5f, 1.2f, 1.0f, false, false};
  } else if (Has(n, "burn") || Has(n, "fire") || Has(n, "flame")) {
    l = {"flame", false, 0.8f, 1, 1.5f, 50, 0.6f, 0.1f, 0.7f, true, false};
  } else if (Has(n, "lightning") || Has(n, "chain") || Has(n, "zap")) {
    l = {"lightning", true, 0.5f, 2, 0, 360, 1.0f, 0.6f, 0.5f, true, true};
  } else if (Has(n, "heal") || Has(n, "aura") || Has(n, "necro") || Has(n, "gold") || Has(n, "buff")) {
    l = {"glow", false, 0.8f, 0.5f, 0.8f, 360, 0.4f, 0.1f, 1.0f, true, false};
  } else if (Has(n, "hole") || Has(n, "vortex")) {
    l = {"glow", false, -2.5f, 0, 0, 360, 0.5f, 0.1f, 0.8f, true, false};
  } else if (Has(n, "coin") || Has(n, "gem") || Has(n, "ruby") || Has(n, "burst")) {
    l = {Has(n, "gem") ? "gem" : Has(n, "ruby") ? "ruby" : "coin",
         true,
         5,
         2.5f,
         -6,
         360,
         0.5f,
         0.4f,
         1.0f,
         false,
         true};
  } else if (Has(n, "hit") || Has(n, "spark") || Has(n, "impact")) {
    l = {"spark", true, 5, 6, 0, 360, 0.35f, 0.05f, 0.6f, true, false};
  } else if (Has(n, "charge") || Has(n, "beam") || Has(n, "cannon")) {
    l = {"glow", false, -1.5f, 0, 0, 360, 0.4f, 0.05f, 0.6f, true, false};
  }
  return l;
}

std::vector<ParticleDraw> SimulateParticles(const ParticleEffect& effect, const ParticleLook& look, Vec2 origin,
                                            float upDegrees, float scale) {
  std::vector<ParticleDraw> out;
  if (effect.IsStopped()) return out;
  const ParticleEffectDef& s = effect.settings;
  const int count = std::max(0, s.count);
  if (count == 0) return out;
  // The cycle number divides by this, so a missing duration counts as one second.
  const float duration = s.duration > 0 ? s.duration : 1.0f;
  const float life = std::max(0.05f, duration * look.lifetime);
  const float now = effect.Elapsed();
  const float fade = effect.FadeAlpha();
  const uint32_t seed = effect.Seed();
  const int cycle = static_cast<int>(std::floor(now / duration));
  // Particles of the current and the previous cycle may be alive (a looping effect's tail).
  for (int c = std::max(0, cycle - 1); c <= cycle; ++c) {
    // An effect that does not loop has cycle 0 only.
    if (!s.loop && c > 0) break;
    for (int i = 0; i < count; ++i) {
      // In a burst all share the cycle's start; otherwise 4 particles over 2 seconds are born at
      // 0, 0.5, 1 and 1.5.
      const float birth = static_cast<float>(c) * duration +
                          (look.burst ? 0.0f : duration * static_cast<float>(i) / static_cast<float>(count));
      if (birth < effect.ClearedAt()) continue;
      const float age = now - birth;
      if (age < 0 || age >= life) continue;
      const uint32_t ui = static_cast<uint32_t>(i), uc = static_cast<uint32_t>(c);
      // Shifting the cycle input gives three separate values per particle: direction, speed, and
      // size with rotation.
      const float r0 = Hash01(seed, ui, uc), r1 = Hash01(seed, ui, uc + 7919u), r2 = Hash01(seed, ui, uc + 104729u);
      // Angle 0 points along +x, so 90 is added to make upDegrees 0 point up. A spread of 50 then
      // covers 65 to 115 degrees.
      const float angle = (upDegrees + 90.0f + (r0 - 0.5f) * look.spread) * 3.14159265f / 180.0f;
      const Vec2 dir{std::cos(angle), std::sin(angle)};
      const float speed = look.speed * (0.5f + r1) * scale;
      // This is the integral of a speed decaying by exp(-drag * age). It approaches speed / drag,
      // so 3 with drag 3 stays within 1 unit; zero drag would divide by zero and takes the linear
      // form.
      const float travelled = look.drag > 0 ? speed * (1.0f - std::exp(-look.drag * age)) / look.drag : speed * age;
      Vec2 p = origin + dir * travelled;
      p.y += 0.5f * look.gravity * scale * age * age;
      const float t = age / life;
      const float size = s.size * scale * (look.startSize + (look.endSize - look.startSize) * t) * (0.7f + 0.6f * r2);
      Color col = s.color;
      col.a *= (1.0f - t) * fade;
      // A burst starts at half its alpha and reaches the full value a tenth into its life.
      if (look.burst && t < 0.1f) col.a *= t / 0.1f * 0.5f + 0.5f;
      out.push_back({p, size, look.spin ? r2 * 360.0f + age * 180.0f : 0.0f, col});
    }
  }
  return out;
}

}  // namespace engine::window
