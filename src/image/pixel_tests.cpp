#include "image/pixel_tests.h"

#include "image/pixel_view.h"

namespace vm {
namespace {

// Runs a test on the rectangle's pixels: straight out of the capture when the rectangle lies
// inside it, else on a copy (which is black where the capture does not reach).
template <typename Test>
auto WithRegion(const ImageBuffer& capture, const Rect& rect, Test test) {
  if (RectInside(capture, rect)) return test(SubView(capture, rect));
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  return test(ViewOf(region));
}

}  // namespace

int32_t CountColourPixels(const ImageBuffer& capture, Colour colour, const Rect& rect,
                          int32_t tolerance) {
  return WithRegion(capture, rect, [&](const PixelView& view) {
    return CountColourPixelsInView(view, colour, tolerance);
  });
}

bool FindTemplateApprox(const ImageBuffer& capture, const ImageBuffer& templ, const Rect& rect,
                        Point& out, int32_t percent, int32_t tolerance) {
  if (templ.Empty()) return false;
  // A template larger than the rectangle fails before any pixel is read.
  if (RectWidth(rect) < templ.Width() || RectHeight(rect) < templ.Height()) return false;
  Point corner;
  const bool found = WithRegion(capture, rect, [&](const PixelView& view) {
    return FindTemplateInView(view, templ, percent, tolerance, corner);
  });
  if (found) {
    out = {rect.left + corner.x + templ.Width() / 2, rect.top + corner.y + templ.Height() / 2};
  }
  return found;
}

}  // namespace vm
