#include <vector>

#include "game/screen_reader.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

// The rectangle reduced to two colours: white where it is near white, black elsewhere.
ImageBuffer TwoTone(const ImageBuffer& capture, const Rect& rect) {
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  IsolateColour(region, kWhite, 0, region, 75);
  return region;
}

bool RowBlank(const ImageBuffer& image, int32_t y) {
  const uint8_t* p = image.RowFromTop(y);
  for (int32_t i = 0; i < image.Width() * 3; ++i) {
    if (p[i] != 0xFF) return false;
  }
  return true;
}

bool ColumnBlank(const ImageBuffer& image, int32_t x) {
  for (int32_t y = 0; y < image.Height(); ++y) {
    if (image.RowFromTop(y)[3 * x] != 0xFF) return false;
  }
  return true;
}

// Runs of ink separated by at least `gap` blank slices; calls `found(start, end)` with the end
// being the slice where the gap was complete. A run that reaches the far edge is not reported.
template <typename Blank, typename Found>
int ScanRuns(int32_t count, int32_t gap, Blank blank, Found found) {
  bool inside = false;
  int32_t start = 0, blanks = 0;
  int runs = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (!blank(i)) {
      if (!inside) start = i;
      inside = true;
      blanks = 0;
    } else {
      ++blanks;
    }
    if (inside && blanks >= gap) {
      found(start, i);
      inside = false;
      ++runs;
    }
  }
  return runs;
}

}  // namespace

int ScreenReader::MeasureLines(const ImageBuffer& capture, const Rect& rect,
                               std::vector<Rect>& lines) const {
  const ImageBuffer image = TwoTone(capture, rect);
  return ScanRuns(
      image.Height(), 2, [&](int32_t y) { return RowBlank(image, y); },
      [&](int32_t start, int32_t end) {
        lines.push_back({rect.left, rect.top + start, rect.right, rect.top + end});
      });
}

int ScreenReader::MeasureWords(const ImageBuffer& capture, const Rect& line,
                               std::vector<Rect>& words) const {
  const ImageBuffer image = TwoTone(capture, line);
  return ScanRuns(
      image.Width(), 5, [&](int32_t x) { return ColumnBlank(image, x); },
      [&](int32_t start, int32_t end) {
        words.push_back({start, 0, end - 5, line.bottom - line.top});
      });
}

}  // namespace vm
