#pragma once

#include "image/image_buffer.h"
#include "platform/win32/win32_headers.h"

namespace vm::practice {

// Puts the picture on the device context at (x, y), pixel for pixel (no scaling).
void PaintPicture(HDC dc, int32_t x, int32_t y, const ImageBuffer& picture);

// Fills the rectangle (left, top, right, bottom; right and bottom exclusive) with a colour.
void FillArea(HDC dc, const RECT& area, Colour colour);

}  // namespace vm::practice
