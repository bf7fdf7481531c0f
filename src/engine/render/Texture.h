#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// A texture made at run time: pixels are set on the CPU copy; Apply() marks them ready for the
// front end, which re-uploads whenever Version() changes.
class Texture {
 public:
  Texture(int width, int height, Color fill = Color::Clear());

  std::string name;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // (i, j) = (column, row from the bottom). Outside the texture: ignored / transparent.
  void SetPixel(int i, int j, Color color);
  Color GetPixel(int i, int j) const;
  void Apply();

  uint32_t Version() const { return version_; }  // bumped by each Apply
  bool HasUnappliedChanges() const { return dirty_; }
  const std::vector<Color>& Pixels() const { return pixels_; }  // row-major from the bottom row

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
  uint32_t version_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
