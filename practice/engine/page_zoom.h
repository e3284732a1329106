#pragma once

#include <cstdint>

#include "image/geometry.h"
#include "image/image_buffer.h"

namespace vm::practice {

// The page's zoom as a browser keeps it: Ctrl+0 back to 100 %, Ctrl+minus and Ctrl+plus one
// step of Chromium's list. With the display's dots per inch it gives the factor from page
// pixels to screen pixels, exactly 1 when zoom x scale is 1 (e.g. 67 % at 144 dpi).
class PageZoom {
 public:
  // An exact fraction: a page pixel covers numerator / denominator screen pixels.
  struct Factor {
    int64_t numerator = 1;
    int64_t denominator = 1;
    bool IsOne() const { return numerator == denominator; }
  };

  void Reset();
  // False at the end of the list, where the browser does not move either.
  bool Out();
  bool In();
  int32_t Percent() const;
  Factor ScreenFactor(uint32_t dpi) const;

 private:
  int32_t step_ = kHundredStep;
  static const int32_t kHundredStep;
};

// The page picture drawn at the factor (nearest pixel), and a screen point of it back to the
// page point under it.
ImageBuffer ScalePage(const ImageBuffer& page, PageZoom::Factor factor);
Point ScreenToPage(Point screen, PageZoom::Factor factor);

}  // namespace vm::practice
