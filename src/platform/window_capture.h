#pragma once

#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

// Replaces the slot with a capture of the screen under the window's rectangle, taken
// inclusively: one column and one row larger than the window.
bool TakeWindowCapture(WindowHandle window, ImageBuffer& slot);

// Copies a rectangle of the window's area from the screen; out always gets the rectangle's
// size (black where nothing could be copied).
bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out);
// The same on the given platform.
bool CaptureScreenRegion(Platform& platform, WindowHandle window, const Rect& rect,
                         ImageBuffer& out);

}  // namespace vm
