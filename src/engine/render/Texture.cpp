/*
 * Keeps a bounds-checked pixel buffer whose edits are announced by a version number.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0. width_ and height_ are declared before pixels_, so the clamped values
// are ready when the buffer is sized.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void Texture::SetPixel(int i, int j, Color color) {
  if (i < 0 || j < 0 || i >= width_ || j >= height_) return;
  // In a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
  pixels_[static_cast<size_t>(j) * static_cast<size_t>(width_) + static_cast<size_t>(i)] = color;
  dirty_ = true;
}

Color Texture::GetPixel(int i, int j) const {
  if (i < 0 || j < 0 || i >= width_ || j >= height_) return Color::Clear();
  return pixels_[static_cast<size_t>(j) * static_cast<size_t>(width_) + static_cast<size_t>(i)];
}

void Texture::Apply() {
  ++version_;
  dirty_ = false;
}

}  // namespace engine
