#include "image/pixel_tests.h"

#include "image/pixel_view.h"
#include "image/templates.h"
#include "image/window_capture.h"

namespace vm {

int32_t TemplateTolerance = 0;

namespace {

// Runs a test on the rectangle's pixels: straight out of WindowCapture when the rectangle lies
// inside it, else on a copy (which is black where the capture does not reach).
template <typename Test>
auto WithRegion(WindowHandle window, const Rect& rect, Test test) {
  Platform* platform = CurrentPlatform();
  const bool desktop = platform != nullptr && window == platform->DesktopWindow();
  if (!desktop && RectInside(WindowCapture, rect)) return test(SubView(WindowCapture, rect));
  ImageBuffer region;
  CaptureRegion(window, rect, region);
  return test(ViewOf(region));
}

}  // namespace

int32_t CountColourPixels(WindowHandle window, Colour colour, const Rect& rect, int32_t tolerance) {
  return WithRegion(window, rect, [&](const PixelView& view) {
    return CountColourPixelsInView(view, colour, tolerance);
  });
}

bool FindTemplateApprox(WindowHandle window, uint16_t id, const Rect& rect, Point& out,
                        int32_t percent) {
  const ImageBuffer& templ = CachedTemplate(id);
  if (templ.Empty()) return false;
  // A template larger than the rectangle fails before any pixel is read.
  if (RectWidth(rect) < templ.Width() || RectHeight(rect) < templ.Height()) return false;
  Point corner;
  const bool found = WithRegion(window, rect, [&](const PixelView& view) {
    return FindTemplateInView(view, templ, percent, TemplateTolerance, corner);
  });
  if (found) {
    out = {rect.left + corner.x + templ.Width() / 2, rect.top + corner.y + templ.Height() / 2};
  }
  return found;
}

}  // namespace vm
