#pragma once

#include <cstdint>

namespace vm {

// A rectangle as the window system measures controls and text areas: right and bottom lie
// just outside it, so the size is right - left by bottom - top.
struct EdgeRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

inline EdgeRect EdgeRectAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  return {x, y, x + width, y + height};
}

inline EdgeRect Shifted(const EdgeRect& r, int32_t dx, int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace vm
