#pragma once

#include "platform/win32/win32_headers.h"

namespace vm {

// Makes the process per-monitor DPI aware where the system offers it (else system aware), so
// window rectangles, captures and pointer positions all count real pixels. Only the first call
// acts; one made after a manifest already chose the awareness changes nothing.
void EnableDpiAwareness();

// Dots per inch of the monitor showing the window (96 at 100 %): the window's own when the
// system tells it, else its monitor's, else the desktop's.
unsigned WindowDpi(HWND window);

}  // namespace vm
