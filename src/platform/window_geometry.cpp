#include "platform/window_geometry.h"

namespace vm {

WindowHandle TopLevelAncestor(Platform& platform, WindowHandle window) {
  if (window == 0) return 0;
  const WindowHandle desktop = platform.DesktopWindow();
  for (;;) {
    const WindowHandle parent = platform.GetParent(window);
    if (parent == 0 || parent == desktop) return window;
    window = parent;
  }
}

}  // namespace vm
