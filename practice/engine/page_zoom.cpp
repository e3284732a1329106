#include "practice/engine/page_zoom.h"

#include <array>
#include <cmath>

namespace vm::practice {
namespace {

struct Step {
  int32_t numerator;
  int32_t denominator;
};

// Chromium's zoom steps, 25 % to 500 %, as exact fractions (67 % is two thirds).
constexpr std::array<Step, 17> kSteps = {{{1, 4},
                                          {1, 3},
                                          {1, 2},
                                          {2, 3},
                                          {3, 4},
                                          {4, 5},
                                          {9, 10},
                                          {1, 1},
                                          {11, 10},
                                          {5, 4},
                                          {3, 2},
                                          {7, 4},
                                          {2, 1},
                                          {5, 2},
                                          {3, 1},
                                          {4, 1},
                                          {5, 1}}};

constexpr uint32_t kBaseDpi = 96;

int64_t FloorDiv(int64_t a, int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

const int32_t PageZoom::kHundredStep = 7;

void PageZoom::Reset() {
  step_ = kHundredStep;
}

bool PageZoom::Out() {
  if (step_ == 0) return false;
  --step_;
  return true;
}

bool PageZoom::In() {
  if (step_ + 1 >= static_cast<int32_t>(kSteps.size())) return false;
  ++step_;
  return true;
}

int32_t PageZoom::Percent() const {
  const Step s = kSteps[static_cast<size_t>(step_)];
  return static_cast<int32_t>(std::lround(100.0 * s.numerator / s.denominator));
}

PageZoom::Factor PageZoom::ScreenFactor(uint32_t dpi) const {
  const Step s = kSteps[static_cast<size_t>(step_)];
  return {static_cast<int64_t>(dpi) * s.numerator, static_cast<int64_t>(kBaseDpi) * s.denominator};
}

ImageBuffer ScalePage(const ImageBuffer& page, PageZoom::Factor f) {
  if (f.IsOne()) return page;
  const auto w = static_cast<int32_t>(FloorDiv(page.Width() * f.numerator, f.denominator));
  const auto h = static_cast<int32_t>(FloorDiv(page.Height() * f.numerator, f.denominator));
  ImageBuffer out(w, h);
  for (int32_t y = 0; y < h; ++y) {
    const auto sy = static_cast<int32_t>(FloorDiv(y * f.denominator, f.numerator));
    for (int32_t x = 0; x < w; ++x) {
      const auto sx = static_cast<int32_t>(FloorDiv(x * f.denominator, f.numerator));
      out.SetPixel(x, y, page.PixelAt(sx, sy));
    }
  }
  return out;
}

Point ScreenToPage(Point screen, PageZoom::Factor f) {
  return {static_cast<int32_t>(FloorDiv(screen.x * f.denominator, f.numerator)),
          static_cast<int32_t>(FloorDiv(screen.y * f.denominator, f.numerator))};
}

}  // namespace vm::practice
