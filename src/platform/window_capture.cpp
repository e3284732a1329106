#include "platform/window_capture.h"

namespace vm {

bool TakeWindowCapture(WindowHandle window, ImageBuffer& slot) {
  slot.Clear();
  Platform* platform = CurrentPlatform();
  Rect r;
  if (platform == nullptr || !platform->GetWindowRect(window, r)) return false;
  // The exclusive window rectangle is used as an inclusive one, as the reader's offsets expect.
  return CaptureScreenRegion(platform->DesktopWindow(), r, slot);
}

namespace {

bool CaptureOrBlank(Platform* platform, WindowHandle window, const Rect& rect, ImageBuffer& out) {
  if (platform != nullptr && platform->CaptureScreenRegion(window, rect, out)) return true;
  if (out.Width() != RectWidth(rect) || out.Height() != RectHeight(rect)) {
    out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  }
  return false;
}

}  // namespace

bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  return CaptureOrBlank(CurrentPlatform(), window, rect, out);
}

bool CaptureScreenRegion(Platform& platform, WindowHandle window, const Rect& rect,
                         ImageBuffer& out) {
  return CaptureOrBlank(&platform, window, rect, out);
}

}  // namespace vm
