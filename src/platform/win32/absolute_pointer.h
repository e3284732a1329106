#pragma once

#include <cstdint>

#include "image/geometry.h"

namespace vm {

// Windows takes an absolute pointer move as a position in 0..65535 over a span of the screen
// and maps value a back to pixel start + floor(a * extent / 65536).

// The pixel, counted from a span's start, an absolute value lands on in a span of the extent.
int32_t AbsoluteToPixel(int32_t absolute, int32_t extent);

// Screen coordinate to the absolute range over a span (its left or top and its extent): the
// value at the pixel's centre, so that the mapping back lands on the pixel itself.
int32_t NormaliseVirtual(int32_t pixel, int32_t start, int32_t extent);

// A screen pixel as the absolute position of a move over the whole virtual desktop (right and
// bottom exclusive).
Point AbsoluteOnDesktop(Point pixel, const Rect& virtual_desktop);

}  // namespace vm
