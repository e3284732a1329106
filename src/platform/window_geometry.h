#pragma once

#include "platform/platform.h"

namespace vm {

// The window itself for a top-level window, else the last window of its parent chain before
// the chain ends or reaches the desktop window; 0 for 0.
WindowHandle TopLevelAncestor(Platform& platform, WindowHandle window);
// The same on the installed platform.
WindowHandle TopLevelAncestor(WindowHandle window);

// Window coordinates (from the top-left corner of the outer rectangle) to screen coordinates.
Point WindowToScreen(WindowHandle window, int32_t x, int32_t y);

// Whether the window point lies inside the outer rectangle, right and bottom edge included.
// False when the window's rectangle cannot be read.
bool IsPointInWindow(WindowHandle window, int32_t x, int32_t y);

}  // namespace vm
