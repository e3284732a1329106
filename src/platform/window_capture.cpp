#include "platform/window_capture.h"

namespace vm {

bool CaptureScreenRegion(Platform& platform, WindowHandle window, const Rect& rect,
                         ImageBuffer& out) {
  if (platform.CaptureScreenRegion(window, rect, out)) return true;
  // Black, never the pixels of an earlier capture.
  out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  return false;
}

}  // namespace vm
