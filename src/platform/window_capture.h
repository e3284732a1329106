#pragma once

#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

// Copies a rectangle of the window's area from the screen; out always gets the rectangle's
// size (black where nothing could be copied).
bool CaptureScreenRegion(Platform& platform, WindowHandle window, const Rect& rect,
                         ImageBuffer& out);

}  // namespace vm
