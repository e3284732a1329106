// The Windows backend.
// Implements: every Platform operation over user32 and gdi32 (windows front-most first with
// their class, title and program; capture by BitBlt; input by SendInput; the display scale of
// each monitor; the message pump; Chrome's and Edge's window classes), and the system's half of
// the file and time helpers (file_system.cpp, local_time.cpp).
// Does not: settings, folders or sound (settings/win32/), dialogs (ui/win32/).
#pragma once

#include <memory>

#include "platform/platform.h"

namespace vm {

// The backend of the running Windows system, ready to install with SetPlatform. Creating it
// makes the process DPI aware (see dpi_awareness.h).
std::unique_ptr<Platform> CreateWin32Platform();

}  // namespace vm
