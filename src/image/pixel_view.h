#pragma once

#include <cstddef>
#include <cstdint>

#include "image/image_buffer.h"

namespace vm {

// Rows of 24-bit pixels walked from the top, borrowed from an ImageBuffer without a copy.
struct PixelView {
  const uint8_t* top = nullptr;  // first pixel of the top row
  ptrdiff_t step = 0;            // bytes from one row to the one below it
  int32_t width = 0;
  int32_t height = 0;

  const uint8_t* Row(int32_t y) const { return top + y * step; }
  bool Empty() const { return width <= 0 || height <= 0; }
};

inline PixelView ViewOf(const ImageBuffer& image) {
  if (image.Empty()) return {};
  return {image.RowFromTop(0), -static_cast<ptrdiff_t>(image.Stride()), image.Width(),
          image.Height()};
}

// The part of the image under an inclusive rectangle that lies wholly inside it.
inline PixelView SubView(const ImageBuffer& image, const Rect& r) {
  PixelView v = ViewOf(image);
  v.top += static_cast<ptrdiff_t>(r.top) * v.step + 3 * static_cast<ptrdiff_t>(r.left);
  v.width = RectWidth(r);
  v.height = RectHeight(r);
  return v;
}

inline bool RectInside(const ImageBuffer& image, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
         r.right < image.Width() && r.bottom < image.Height();
}

// Which vector code the searches use; tests pin each one to check it against the others.
enum class SimdLevel { kBest, kSse2, kScalar };
void UseSimdLevel(SimdLevel level);
SimdLevel CurrentSimdLevel();

int32_t CountColourPixelsInView(const PixelView& view, Colour colour, int32_t tolerance);
bool FindTemplateInView(const PixelView& haystack, const ImageBuffer& templ, int32_t percent,
                        int32_t tolerance, Point& top_left);

}  // namespace vm
