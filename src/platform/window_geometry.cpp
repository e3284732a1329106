#include "platform/window_geometry.h"

namespace vm {

WindowHandle TopLevelAncestor(WindowHandle window) {
  return TopLevelAncestor(ActivePlatform(), window);
}

WindowHandle TopLevelAncestor(Platform& platform, WindowHandle window) {
  if (window == 0) return 0;
  const WindowHandle desktop = platform.DesktopWindow();
  for (;;) {
    const WindowHandle parent = platform.GetParent(window);
    if (parent == 0 || parent == desktop) return window;
    window = parent;
  }
}

Point WindowToScreen(WindowHandle window, int32_t x, int32_t y) {
  // A window that is gone counts as one at the origin rather than lending stale numbers.
  Rect r;
  if (!ActivePlatform().GetWindowRect(window, r)) r = {};
  return {x + r.left, y + r.top};
}

bool IsPointInWindow(WindowHandle window, int32_t x, int32_t y) {
  Rect r;
  if (!ActivePlatform().GetWindowRect(window, r)) return false;
  return x >= 0 && y >= 0 && x <= r.right - r.left && y <= r.bottom - r.top;
}

}  // namespace vm
