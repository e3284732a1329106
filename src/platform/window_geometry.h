#pragma once

#include "platform/platform.h"

namespace vm {

// The window itself for a top-level window, else the last window of its parent chain before
// the chain ends or reaches the desktop window; 0 for 0.
WindowHandle TopLevelAncestor(WindowHandle window);

// Window coordinates (from the top-left corner of the outer rectangle) to screen coordinates.
Point WindowToScreen(WindowHandle window, int32_t x, int32_t y);

// Whether the window point lies inside the outer rectangle, right and bottom edge included.
// False when the window's rectangle cannot be read.
bool IsPointInWindow(WindowHandle window, int32_t x, int32_t y);

inline bool PointsEqual(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return x1 == x2 && y1 == y2;
}

// Centre of an inclusive rectangle, halves rounded toward zero.
Point RectCenter(const Rect& rect);

// Single-precision distance of two points.
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

inline Rect OffsetRectX(const Rect& r, int32_t dx) {
  return {r.left + dx, r.top, r.right + dx, r.bottom};
}
inline Rect OffsetRectY(const Rect& r, int32_t dy) {
  return {r.left, r.top + dy, r.right, r.bottom + dy};
}
inline Rect OffsetRectXY(const Rect& r, int32_t dx, int32_t dy) {
  return OffsetRectY(OffsetRectX(r, dx), dy);
}
inline Rect RectAtOrigin(const Rect& r) {
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

}  // namespace vm
