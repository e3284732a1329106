#include "image/window_capture.h"

namespace vm {

ImageBuffer WindowCapture;

namespace {
bool IsDesktop(WindowHandle window) {
  Platform* platform = CurrentPlatform();
  return platform != nullptr && window == platform->DesktopWindow();
}
}  // namespace

bool TakeWindowCapture(WindowHandle window, ImageBuffer& slot) {
  slot.Clear();
  Platform* platform = CurrentPlatform();
  Rect r;
  if (platform == nullptr || !platform->GetWindowRect(window, r)) return false;
  // The exclusive window rectangle is used as an inclusive one, as the reader's offsets expect.
  return CaptureRegion(platform->DesktopWindow(), r, slot);
}

bool CaptureRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  if (IsDesktop(window)) return CaptureScreenRegion(window, rect, out);
  return CropBitmap(WindowCapture, rect, out);
}

bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  Platform* platform = CurrentPlatform();
  if (platform != nullptr && platform->CaptureScreenRegion(window, rect, out)) return true;
  if (out.Width() != RectWidth(rect) || out.Height() != RectHeight(rect)) {
    out = ImageBuffer(RectWidth(rect), RectHeight(rect));
  }
  return false;
}

}  // namespace vm
