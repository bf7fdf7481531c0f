/*
 * Paints sprites by measuring, for each pixel centre, the signed distance to a shape: negative
 * inside, positive outside. RasterizeSprite scales each shape once through Prepare, visits only
 * the pixels within its reach, turns the distance into edge coverage and blends the colour in.
 * Shapes are blended in list order, so later ones lie on top. The accumulator holds premultiplied
 * floats and becomes straight-alpha bytes only at the end, which avoids rounding at each layer.
 */
#include "engine/window/SpriteRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

namespace {

constexpr float kPi = 3.14159265358979f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// With y pointing down, positive degrees turn clockwise on screen: (1, 0) turned by 90 becomes (0,
// 1).
Vec2 Rotate(Vec2 p, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float SdCircle(Vec2 p, float r) { return p.Length() - r; }

float SdEllipse(Vec2 p, Vec2 ab) {
  // Close enough near the edge, which is all anti-aliasing needs.
  const float k0 = Vec2{p.x / ab.x, p.y / ab.y}.Length();
  const float k1 = Vec2{p.x / (ab.x * ab.x), p.y / (ab.y * ab.y)}.Length();
  // At the centre both lengths are zero and the division below would fail; the depth there is the
  // shorter half axis.
  if (k1 < 1e-6f) return -std::min(ab.x, ab.y);
  // Exact when both axes are equal: with radius 10 and a point 8 from the centre, 0.8 * -0.2 /
  // 0.08 = -2.
  return k0 * (k0 - 1.0f) / k1;
}

float SdRoundRect(Vec2 p, Vec2 half, float r) {
  // A larger radius would make opposite corners overlap.
  r = std::min({r, half.x, half.y});
  const Vec2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  // The first term measures points beyond the corner centres, the second those within. For half
  // size 10 x 5 and r = 2, the centre gives 0 - 3 - 2 = -5, the way to the nearest side.
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SdSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // The nearest place along the segment, from 0 at a to 1 at b. A segment of no length is treated
  // as a point.
  const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return (pa - ba * h).Length();
}

// Exact signed distance to a simple polygon (negative inside), by edge distance and winding.
float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  // Distances stay squared until the return, so one square root is enough. The polygon must have
  // at least one vertex.
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const float len2 = Dot(e, e);
    const Vec2 b = w - e * (len2 > 0 ? Clamp01(Dot(w, e) / len2) : 0.0f);
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // Flips for each edge that a level ray from p crosses; an odd number of flips leaves the sign
    // negative, meaning inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

std::vector<Vec2> StarVertices(const ShapeDef& s) {
  std::vector<Vec2> out;
  const int n = s.points * 2;
  for (int i = 0; i < n; ++i) {
    // The quarter turn back puts the first tip at the top. Five points give ten vertices 36
    // degrees apart, outer and inner radius in turn.
    const float a = (static_cast<float>(i) / static_cast<float>(n)) * 2.0f * kPi - kPi / 2.0f;
    const float r = (i % 2 == 0) ? s.radius : s.innerRadius;
    out.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  return out;
}

struct Prepared {
  const ShapeDef* shape;
  std::vector<Vec2> vertices;  // scaled polygon/line/star points (star: around the origin)
  Vec2 center;                 // scaled
  Vec2 size;
  float radius, inner, width, outline;
  Vec2 boxMin, boxMax;  // for gradients
};

Prepared Prepare(const ShapeDef& s, float k) {
  Prepared p{&s, {}, s.center * k, s.size * k, s.radius * k, s.innerRadius * k, s.width * k, s.outlineWidth * k,
             {}, {}};
  using K = ShapeDef::Kind;
  if (s.kind == K::Polygon || s.kind == K::Line) {
    for (Vec2 v : s.vertices) p.vertices.push_back(v * k);
    // Polygons and lines need at least one vertex here.
    p.boxMin = p.boxMax = p.vertices[0];
    for (Vec2 v : p.vertices) {
      p.boxMin = {std::min(p.boxMin.x, v.x), std::min(p.boxMin.y, v.y)};
      p.boxMax = {std::max(p.boxMax.x, v.x), std::max(p.boxMax.y, v.y)};
    }
    // Distance does not use this centre for polygons and lines, but the pixel bounds and the
    // radial gradient do.
    p.center = (p.boxMin + p.boxMax) * 0.5f;
  } else {
    if (s.kind == K::Star) {
      // StarVertices reads its radii from a ShapeDef, so a copy carries the scaled ones. The
      // points stay around the origin because Distance subtracts the centre first.
      ShapeDef scaled = s;
      scaled.radius = p.radius;
      scaled.innerRadius = p.inner;
      p.vertices = StarVertices(scaled);
    }
    const Vec2 half = (s.kind == K::Rect || s.kind == K::Ellipse) ? p.size * 0.5f : Vec2{p.radius, p.radius};
    p.boxMin = p.center - half;
    p.boxMax = p.center + half;
  }
  return p;
}

float Distance(const Prepared& p, Vec2 q) {
  using K = ShapeDef::Kind;
  const ShapeDef& s = *p.shape;
  // Polygon and line points are already in picture coordinates; rotation is not applied to them.
  if (s.kind == K::Polygon) return SdPolygon(q, p.vertices);
  if (s.kind == K::Line) {
    float d = 1e9f;
    for (size_t i = 1; i < p.vertices.size(); ++i) d = std::min(d, SdSegment(q, p.vertices[i - 1], p.vertices[i]));
    // Taking off half the width from the nearest distance gives round ends and joins.
    return d - p.width * 0.5f;
  }
  // Turning the pixel back by the opposite angle is the same as turning the shape, and keeps the
  // formulas below unrotated.
  const Vec2 local = Rotate(q - p.center, -s.rotation);
  switch (s.kind) {
    case K::Circle:
      return SdCircle(local, p.radius);
    case K::Ellipse:
      return SdEllipse(local, p.size * 0.5f);
    case K::Rect:
      return SdRoundRect(local, p.size * 0.5f, p.radius);
    case K::Ring:
      // The stroke straddles the radius: radius 10 and width 4 cover 8 to 12.
      return std::fabs(SdCircle(local, p.radius)) - p.width * 0.5f;
    case K::Star:
      return SdPolygon(local, p.vertices);
    default:
      return 1e9f;
  }
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Uses the unrotated pixel position, so a gradient stays upright when its shape is turned.
Color FillAt(const Prepared& p, Vec2 q) {
  const ShapeDef& s = *p.shape;
  using G = ShapeDef::Gradient;
  if (s.gradient == G::None) return s.fill;
  float t = 0;
  const Vec2 ext = p.boxMax - p.boxMin;
  if (s.gradient == G::Vertical)
    t = ext.y > 0 ? (q.y - p.boxMin.y) / ext.y : 0.0f;
  else if (s.gradient == G::Horizontal)
    t = ext.x > 0 ? (q.x - p.boxMin.x) / ext.x : 0.0f;
  else {
    const float r = std::max(ext.x, ext.y) * 0.5f;
    t = r > 0 ? (q - p.center).Length() / r : 0.0f;
  }
  // Clamped because edge pixels and turned corners can lie outside the box; they take the end
  // colour.
  return Lerp(s.fill, s.fill2, Clamp01(t));
}

// Premultiplied "over".
void Over(float* dst, Color c, float coverage) {
  // The colour comes in with straight alpha and is multiplied here, while dst is already
  // premultiplied.
  const float a = c.a * coverage;
  if (a <= 0) return;
  dst[0] = c.r * a + dst[0] * (1 - a);
  dst[1] = c.g * a + dst[1] * (1 - a);
  dst[2] = c.b * a + dst[2] * (1 - a);
  dst[3] = a + dst[3] * (1 - a);
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

// The caller must keep x and y inside the picture; there is no range check.
Color Pixels::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

Pixels RasterizeSprite(const SpriteDef& sprite, float scale) {
  if (!(scale > 0)) scale = 1;
  Pixels out;
  out.width = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  std::vector<float> acc(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0.0f);
  // Taken from the rounded width so that shapes span the whole picture across. The same factor
  // serves both axes, which keeps circles round.
  const float k = static_cast<float>(out.width) / static_cast<float>(sprite.width);

  for (const ShapeDef& shape : sprite.shapes) {
    const Prepared p = Prepare(shape, k);
    // Only pixels near the shape's box can be touched (rotation may turn the box: use its circle).
    const Vec2 half = (p.boxMax - p.boxMin) * 0.5f;
    // Prepare leaves a ring's or line's stroke out of the box, so the width is added here, plus
    // two pixels for the soft edge.
    const float reach = half.Length() + p.width + 2.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(p.center.x - reach)));
    // For a shape wholly outside the picture the start ends up past the end, and the loops do not
    // run.
    const int x1 = std::min(out.width - 1, static_cast<int>(std::ceil(p.center.x + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(p.center.y - reach)));
    const int y1 = std::min(out.height - 1, static_cast<int>(std::ceil(p.center.y + reach)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Vec2 q{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = Distance(p, q);
        // Coverage fades over one pixel: 1 from half a pixel inside, 0.5 on the edge, 0 from half
        // a pixel outside.
        const float inside = Clamp01(0.5f - d);
        if (inside <= 0) continue;
        float* dst = &acc[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
        if (shape.hasFill) Over(dst, FillAt(p, q), inside);
        if (p.outline > 0) {
          // An inner stroke: it stays within the shape, so it is never cut by the picture's edge.
          const float band = Clamp01(d + p.outline + 0.5f);
          // Drawn over the fill. With an outline of 3 the band is full at d = -1, half at -3 and
          // gone at -4.
          Over(dst, shape.outline, inside * band);
        }
      }
    }
  }

  out.rgba.resize(acc.size());
  for (size_t i = 0; i < acc.size(); i += 4) {
    const float a = acc[i + 3];
    // Undoes the premultiplication; an untouched pixel has zero alpha and stays black instead of
    // being divided by zero.
    const float inv = a > 0 ? 1.0f / a : 0.0f;
    out.rgba[i] = ToByte(acc[i] * inv);
    out.rgba[i + 1] = ToByte(acc[i + 1] * inv);
    out.rgba[i + 2] = ToByte(acc[i + 2] * inv);
    out.rgba[i + 3] = ToByte(a);
  }
  return out;
}

Pixels PlaceholderPixels(int width, int height) {
  Pixels out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Four squares across, 8 pixels each at width 32. The minimum of 1 prevents a division by zero
  // below width 4.
  const int cell = std::max(1, width / 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      px[0] = magenta ? 255 : 0;
      px[1] = 0;
      px[2] = magenta ? 255 : 0;
      px[3] = 255;
    }
  return out;
}

}  // namespace engine::window
