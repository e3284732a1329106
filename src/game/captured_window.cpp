#include "game/captured_window.h"

namespace vm {

ImageBuffer WindowCapture;

bool CaptureRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  Platform* platform = CurrentPlatform();
  if (platform != nullptr && window == platform->DesktopWindow()) {
    return CaptureScreenRegion(window, rect, out);
  }
  return CropBitmap(WindowCapture, rect, out);
}

}  // namespace vm
