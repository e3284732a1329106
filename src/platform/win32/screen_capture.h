#pragma once

#include "image/image_buffer.h"
#include "platform/win32/win32_headers.h"

namespace vm {

// Copies the inclusive rectangle of the window's device context (the whole screen for the
// desktop window) into out as 24-bit pixels. out always gets the rectangle's size and is black
// where nothing could be copied; false when the copy or the conversion failed.
bool CaptureWindowArea(HWND window, const Rect& rect, ImageBuffer& out);
// The same into a larger picture, the rectangle's corner at `at`; false when it does not fit.
bool CaptureWindowAreaInto(HWND window, const Rect& rect, ImageBuffer& out, Point at);

}  // namespace vm
