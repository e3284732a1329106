#pragma once

#include "platform/browser_rules.h"

namespace vm::x11 {

// The browsers of an X11 desktop by the class part of their WM_CLASS. Chromium-based browsers
// draw the page in their top-level window there, with no child window for it.
BrowserRules X11BrowserRules();

}  // namespace vm::x11
