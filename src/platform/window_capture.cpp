#include "platform/window_capture.h"

namespace vm {

bool CaptureScreenRegion(Platform& platform, WindowHandle window, const Rect& rect,
                         ImageBuffer& out) {
  if (platform.CaptureScreenRegion(window, rect, out)) return true;
  if (out.Width() != RectWidth(rect) || out.Height() != RectHeight(rect)) {
    out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  }
  return false;
}

}  // namespace vm
