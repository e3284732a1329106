#pragma once

#include "platform/platform.h"

namespace vm {

// The window itself for a top-level window, else the last window of its parent chain before
// the chain ends or reaches the desktop window; 0 for 0.
WindowHandle TopLevelAncestor(Platform& platform, WindowHandle window);

}  // namespace vm
