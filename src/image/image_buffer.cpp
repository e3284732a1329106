#include "image/image_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vm {
namespace {

// Sides beyond this are refused: no screen or picture we read is anywhere near it, and it keeps
// stride x height far inside size_t on every build.
constexpr int32_t kMaxSide = 1 << 15;

bool SizeAllowed(int32_t width, int32_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

ImageBuffer::ImageBuffer(int32_t width, int32_t height) {
  if (!SizeAllowed(width, height)) return;
  try {
    pixels_.assign(static_cast<size_t>(StrideFor(width)) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return;
  }
  width_ = width;
  height_ = height;
  stride_ = StrideFor(width);
}

void ImageBuffer::Clear() {
  width_ = 0;
  height_ = 0;
  stride_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

Colour ImageBuffer::PixelAt(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = RowFromTop(y) + 3 * x;
  return MakeColour(p[2], p[1], p[0]);
}

void ImageBuffer::SetPixel(int32_t x, int32_t y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = RowFromTop(y) + 3 * x;
  p[0] = BlueOf(c);
  p[1] = GreenOf(c);
  p[2] = RedOf(c);
}

Point GetBitmapSize(const ImageBuffer& bitmap) {
  return {bitmap.Width(), bitmap.Height()};
}

bool CropBitmap(const ImageBuffer& source, const Rect& rect, ImageBuffer& out) {
  const int64_t w = static_cast<int64_t>(rect.right) - rect.left + 1;
  const int64_t h = static_cast<int64_t>(rect.bottom) - rect.top + 1;
  ImageBuffer crop(w > kMaxSide ? 0 : static_cast<int32_t>(w),
                   h > kMaxSide ? 0 : static_cast<int32_t>(h));
  // Only the overlap with the source is copied; the rest stays black.
  const int32_t x0 = std::max(rect.left, 0);
  const int32_t y0 = std::max(rect.top, 0);
  const int32_t x1 = std::min(rect.right, source.Width() - 1);
  const int32_t y1 = std::min(rect.bottom, source.Height() - 1);
  if (!crop.Empty() && x0 <= x1 && y0 <= y1) {
    const size_t bytes = static_cast<size_t>(x1 - x0 + 1) * 3;
    for (int32_t y = y0; y <= y1; ++y) {
      std::memcpy(crop.RowFromTop(y - rect.top) + 3 * (x0 - rect.left),
                  source.RowFromTop(y) + 3 * x0, bytes);
    }
  }
  out = std::move(crop);
  return true;
}

bool SamePixels(const ImageBuffer& a, const ImageBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const size_t row = 3 * static_cast<size_t>(a.Width());
  for (int32_t y = 0; y < a.Height(); ++y) {
    if (!std::equal(a.RowFromTop(y), a.RowFromTop(y) + row, b.RowFromTop(y))) return false;
  }
  return true;
}

void PasteBitmap(const ImageBuffer& piece, Point at, ImageBuffer& into) {
  const int32_t left = std::max(at.x, 0);
  const int32_t right = std::min(at.x + piece.Width(), into.Width());
  if (right <= left) return;
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  for (int32_t y = std::max(at.y, 0); y < std::min(at.y + piece.Height(), into.Height()); ++y) {
    std::memcpy(into.RowFromTop(y) + static_cast<size_t>(left) * 3,
                piece.RowFromTop(y - at.y) + static_cast<size_t>(left - at.x) * 3, bytes);
  }
}

bool FitsAt(const Rect& rect, const ImageBuffer& image, Point at) {
  const int32_t w = rect.right - rect.left + 1;
  const int32_t h = rect.bottom - rect.top + 1;
  return w > 0 && h > 0 && at.x >= 0 && at.y >= 0 && at.x + w <= image.Width() &&
         at.y + h <= image.Height();
}

void FillBlack(ImageBuffer& image, const Rect& rect) {
  const int32_t left = std::max(rect.left, 0);
  const int32_t right = std::min(rect.right + 1, image.Width());
  if (right <= left) return;
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  for (int32_t y = std::max(rect.top, 0); y < std::min(rect.bottom + 1, image.Height()); ++y) {
    std::memset(image.RowFromTop(y) + static_cast<size_t>(left) * 3, 0, bytes);
  }
}

}  // namespace vm
