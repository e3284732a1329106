#pragma once

#include <cstdint>
#include <random>

#include "image/image_buffer.h"

namespace vm::test {

// A picture of random pixels; the same seed gives the same picture.
inline ImageBuffer RandomImage(int32_t w, int32_t h, uint32_t seed) {
  ImageBuffer image(w, h);
  std::mt19937 rng(seed);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) image.SetPixel(x, y, rng() & 0xFFFFFF);
  }
  return image;
}

inline ImageBuffer Filled(int32_t w, int32_t h, Colour c) {
  ImageBuffer image(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) image.SetPixel(x, y, c);
  }
  return image;
}

inline void Paste(ImageBuffer& dst, const ImageBuffer& src, int32_t left, int32_t top) {
  for (int32_t y = 0; y < src.Height(); ++y) {
    for (int32_t x = 0; x < src.Width(); ++x) dst.SetPixel(left + x, top + y, src.PixelAt(x, y));
  }
}

}  // namespace vm::test
