#pragma once

#include "image/image_buffer.h"
#include "platform/platform.h"
#include "platform/window_capture.h"

namespace vm {

// The screenshot of the game window taken on this read; every test of the read crops it.
// A stored screenshot can simply be assigned here.
extern ImageBuffer WindowCapture;

// The desktop window reads the screen; any other window crops WindowCapture.
bool CaptureRegion(WindowHandle window, const Rect& rect, ImageBuffer& out);

}  // namespace vm
