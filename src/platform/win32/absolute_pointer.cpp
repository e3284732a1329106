#include "platform/win32/absolute_pointer.h"

#include <algorithm>
#include <limits>

namespace vm {

int32_t AbsoluteToPixel(int32_t absolute, int32_t extent) {
  const int64_t product = static_cast<int64_t>(absolute) * extent;
  // Floor division, so that positions left of the screen stay left of it.
  return static_cast<int32_t>(product >= 0 ? product / 65536 : -((-product + 65535) / 65536));
}

int32_t NormaliseVirtual(int32_t pixel, int32_t start, int32_t extent) {
  if (extent <= 0) return 0;
  const int64_t offset = static_cast<int64_t>(pixel) - start;
  const int64_t centre = (2 * offset + 1) * 65536;
  // Floor division, so that points before the span stay before it.
  const int64_t divisor = 2 * static_cast<int64_t>(extent);
  const int64_t value = centre >= 0 ? centre / divisor : -((-centre + divisor - 1) / divisor);
  const int64_t limit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, -limit, limit));
}

Point AbsoluteOnDesktop(Point pixel, const Rect& virtual_desktop) {
  // The desktop's right and bottom are exclusive.
  const Rect& d = virtual_desktop;
  return {NormaliseVirtual(pixel.x, d.left, d.right - d.left),
          NormaliseVirtual(pixel.y, d.top, d.bottom - d.top)};
}

}  // namespace vm
