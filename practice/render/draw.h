#pragma once

#include <cstdint>
#include <span>

#include "image/image_buffer.h"

namespace vm::practice {

// Shapes are given in eighths of a pixel so that edges may fall between pixels; a pixel takes
// the colour in proportion to how many of its 16 sample points lie inside. All integer maths,
// so every build draws the same pixels.
inline constexpr int32_t kSub = 8;

struct SubPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The centre of pixel (x, y) in eighths.
constexpr SubPoint PixelCentre(int32_t x, int32_t y) {
  return {x * kSub + kSub / 2, y * kSub + kSub / 2};
}

// a with weight (255 - w) and b with weight w.
Colour Mix(Colour a, Colour b, int32_t w);
void BlendPixel(ImageBuffer& image, int32_t x, int32_t y, Colour colour, int32_t alpha);

// Whole-pixel shapes; rectangles are inclusive and clipped to the image.
void FillRect(ImageBuffer& image, const Rect& rect, Colour colour);
void FillVerticalGradient(ImageBuffer& image, const Rect& rect, Colour top, Colour bottom);
void FillRoundRect(ImageBuffer& image, const Rect& rect, int32_t radius, Colour colour);
void FillRoundRectGradient(ImageBuffer& image, const Rect& rect, int32_t radius, Colour top,
                           Colour bottom);
// A rounded frame of the given thickness filled with face inside.
void FillFramedRoundRect(ImageBuffer& image, const Rect& rect, int32_t radius, int32_t thickness,
                         Colour frame, Colour face);

void FillCircle(ImageBuffer& image, SubPoint centre, int32_t radius, Colour colour);
void FillPolygon(ImageBuffer& image, std::span<const SubPoint> points, Colour colour);
// A straight stroke of the given width (eighths) between two points.
void FillLine(ImageBuffer& image, SubPoint a, SubPoint b, int32_t width, Colour colour);

// Blends the colour over every pixel of the bounds (whole pixels) by the share of sample
// points (in eighths) for which inside(x, y) holds.
template <typename Inside>
void FillShape(ImageBuffer& image, const Rect& bounds, Colour colour, Inside inside) {
  for (int32_t y = bounds.top; y <= bounds.bottom; ++y) {
    if (y < 0 || y >= image.Height()) continue;
    for (int32_t x = bounds.left; x <= bounds.right; ++x) {
      if (x < 0 || x >= image.Width()) continue;
      int32_t hits = 0;
      for (int32_t j = 0; j < 4; ++j) {
        for (int32_t i = 0; i < 4; ++i) {
          hits += inside(x * kSub + 1 + 2 * i, y * kSub + 1 + 2 * j) ? 1 : 0;
        }
      }
      if (hits > 0) BlendPixel(image, x, y, colour, hits * 255 / 16);
    }
  }
}

}  // namespace vm::practice
