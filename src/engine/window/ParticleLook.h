#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class ParticleEffect;
}

namespace engine::window {

// How an effect's particles look and move; picked from the effect's material name or object name.
struct ParticleLook {
  std::string sprite = "spark";
  bool burst = true;       // all born at the start of a cycle (hits, deaths), else spread over it
  float speed = 3.0f;      // world units per second at birth
  float drag = 3.0f;       // speed falls off by exp(-drag * age)
  float gravity = 0.0f;    // world units per second squared, positive is up
  float spread = 360.0f;   // degrees around the effect's up direction
  float startSize = 1.0f;  // of the effect's size
  float endSize = 0.2f;
  float lifetime = 1.0f;  // of the cycle
  bool additive = true;
  bool spin = false;
};

ParticleLook LookForEffect(std::string_view materialName, std::string_view objectName);

// One particle to draw, in world units.
struct ParticleDraw {
  Vec2 position;
  float size;
  float rotation;  // degrees
  Color colour;
};

// The particles alive at the effect's current time: a pure function of its state and look.
std::vector<ParticleDraw> SimulateParticles(const ParticleEffect& effect, const ParticleLook& look, Vec2 origin,
                                            float upDegrees, float scale);

}  // namespace engine::window
