#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"

namespace vm {
namespace x11 {
class X11Platform;
}  // namespace x11

// Runs one pending event of the program's toolkit; false when none was waiting.
using X11DispatchHook = std::function<bool()>;

// The backend of an X11 desktop, ready to install with SetPlatform; null when the display
// (null: $DISPLAY) cannot be opened. Its DispatchNextEvent runs dispatch, so that waits between
// two clicks keep a toolkit's windows painting and its timers ticking; without one it has no
// events to run.
std::unique_ptr<Platform> CreateX11Platform(const char* display_name = nullptr,
                                            X11DispatchHook dispatch = {});

// The X11 backend behind the platform, for what only X has (window properties of its own);
// null when the platform is another, e.g. a test's fake.
x11::X11Platform* AsX11Platform(Platform& platform);

// What to do when the X connection is lost (the server ended): e.g. save the learned lines.
// The program then prints a message and ends.
void SetX11ConnectionLostHandler(std::function<void()> handler);

}  // namespace vm
