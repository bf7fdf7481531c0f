/*
 * Parses hex colour text into 0..1 floats, giving white for null, a wrong length or a non-hex
 * digit.
 */
#include "engine/math/Vec.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
  if (!hex) return White();
  if (*hex == '#') ++hex;
  const size_t n = std::strlen(hex);
  if (n != 6 && n != 8) return White();
  // Alpha keeps this 1 when only six digits are given.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return White();
    // "80" gives 8 * 16 + 0 = 128, so about 0.502.
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
