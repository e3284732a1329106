#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"

namespace vm {

// The backend of an X11 desktop, ready to install with SetPlatform; null when the display
// (null: $DISPLAY) cannot be opened.
std::unique_ptr<Platform> CreateX11Platform(const char* display_name = nullptr);

// What to do when the X connection is lost (the server ended): e.g. save the learned lines.
// The program then prints a message and ends.
void SetX11ConnectionLostHandler(std::function<void()> handler);

}  // namespace vm
