#pragma once

#include <cstdint>

#include "image/geometry.h"

namespace vm {

class ImageBuffer;

// An opaque window handle of the running system; 0 is no window.
using WindowHandle = std::uintptr_t;

// The one door to the operating system. The core reaches the screen, windows and input only
// through the implementation installed with SetPlatform (Win32, X11, or a fake in tests).
class Platform {
 public:
  virtual ~Platform() = default;

  // The handle that stands for the whole screen.
  virtual WindowHandle DesktopWindow() = 0;
  // Outer rectangle in screen coordinates, right and bottom exclusive.
  virtual bool GetWindowRect(WindowHandle window, Rect& out) = 0;
  // Copies the inclusive rectangle of the window's area (the screen for the desktop window)
  // into out, which is always set to the rectangle's size; false when the copy failed.
  virtual bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) = 0;
};

// The installed platform; null until one is installed (stored screenshots need none).
Platform* CurrentPlatform();
void SetPlatform(Platform* platform);

}  // namespace vm
