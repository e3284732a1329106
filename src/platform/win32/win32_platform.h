#pragma once

#include <memory>

#include "platform/platform.h"

namespace vm {

// The backend of the running Windows system, ready to install with SetPlatform. Creating it
// makes the process DPI aware (see dpi_awareness.h).
std::unique_ptr<Platform> CreateWin32Platform();

}  // namespace vm
