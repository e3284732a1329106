#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/geometry.h"

namespace vm {

// A 24-bit image laid out as a bottom-up Windows DIB: blue, green, red bytes, the bottom row
// stored first, each row padded to a multiple of 4 bytes. It also stands in for a bitmap
// handle in the portable code: an empty buffer is a null bitmap.
class ImageBuffer {
 public:
  ImageBuffer() = default;
  // A black image; an empty one when either side is not positive or too large to hold.
  ImageBuffer(int32_t width, int32_t height);

  static uint32_t StrideFor(int32_t width) {
    return static_cast<uint32_t>(((static_cast<int64_t>(width) * 24 + 31) / 32) * 4);
  }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint32_t Stride() const { return stride_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // First stored row (the bottom one); null when empty.
  uint8_t* Bits() { return Empty() ? nullptr : pixels_.data(); }
  const uint8_t* Bits() const { return Empty() ? nullptr : pixels_.data(); }

  // The width x 3 bytes of row y counted from the top; y must lie inside the image.
  uint8_t* RowFromTop(int32_t y) {
    return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
  }
  const uint8_t* RowFromTop(int32_t y) const {
    return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
  }

  void Clear();

  Colour PixelAt(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, Colour c);

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint32_t stride_ = 0;
  std::vector<uint8_t> pixels_;
};

// (width, height) of a bitmap; (0, 0) when empty.
Point GetBitmapSize(const ImageBuffer& bitmap);

// Copy of the inclusive rectangle of the source into out; pixels outside the source are black.
// An inverted rectangle gives an empty bitmap. Always true.
bool CropBitmap(const ImageBuffer& source, const Rect& rect, ImageBuffer& out);

// Copies the piece into the image with its top-left corner at the point; what falls outside
// the image is left out.
void PasteBitmap(const ImageBuffer& piece, Point at, ImageBuffer& into);
// Makes the inclusive rectangle of the image black, as far as it lies inside.
void FillBlack(ImageBuffer& image, const Rect& rect);
// Whether a picture of the inclusive rectangle's size lies wholly inside the image with its
// top-left corner at the point.
bool FitsAt(const Rect& rect, const ImageBuffer& image, Point at);

// Whether two bitmaps have the same size and the same colour at every pixel (row padding
// aside).
bool SamePixels(const ImageBuffer& a, const ImageBuffer& b);

}  // namespace vm
