#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/geometry.h"

namespace vm {

class ImageBuffer;

// An opaque window handle of the running system; 0 is no window.
using WindowHandle = std::uintptr_t;

// Flags of a synthetic mouse event; the values are those of the Windows input records so the
// Win32 backend passes them on unchanged.
inline constexpr uint32_t kMouseEventMove = 0x0001;
inline constexpr uint32_t kMouseEventLeftDown = 0x0002;
inline constexpr uint32_t kMouseEventLeftUp = 0x0004;
inline constexpr uint32_t kMouseEventRightDown = 0x0008;
inline constexpr uint32_t kMouseEventRightUp = 0x0010;
inline constexpr uint32_t kMouseEventVirtualDesk = 0x4000;  // absolute over every monitor
inline constexpr uint32_t kMouseEventAbsolute = 0x8000;

// Flag of a synthetic key event: the key goes up (without it, down).
inline constexpr uint32_t kKeyEventKeyUp = 0x0002;

// Flags of SetWindowPos, with the Windows values.
inline constexpr uint32_t kWindowPosNoSize = 0x0001;
inline constexpr uint32_t kWindowPosNoMove = 0x0002;
inline constexpr uint32_t kWindowPosNoZOrder = 0x0004;
inline constexpr uint32_t kWindowPosNoOwnerZOrder = 0x0200;

// One synthetic mouse event. With kMouseEventAbsolute, (dx, dy) is a position normalised to
// 0..65535 over the primary screen, or over the virtual desktop with kMouseEventVirtualDesk;
// button events without a move happen where the pointer is.
struct MouseEvent {
  int32_t dx = 0;
  int32_t dy = 0;
  uint32_t data = 0;
  uint32_t flags = 0;
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// One synthetic key event of a virtual key (Windows numbering: 0x11 Control, 0x30 the key 0).
struct KeyEvent {
  uint16_t virtual_key = 0;
  uint32_t flags = 0;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// A physical mouse button, before any swap of the primary button.
enum class MouseButton { kLeft, kRight };

// The one door to the operating system. The core reaches the screen, windows and input only
// through the implementation installed with SetPlatform (Win32, X11, or a fake in tests).
//
// The first three are what every capture needs. The others answer as a system with no windows
// and no input device would, with a real clock, until an implementation overrides them.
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

  // Top-level windows in stacking order, the front-most first.
  virtual std::vector<WindowHandle> TopLevelWindows();
  // Every descendant (children, their children, ...), each window followed by its own
  // descendants, siblings in stacking order.
  virtual std::vector<WindowHandle> DescendantWindows(WindowHandle parent);
  // Whole class name and title; empty for a window that is gone.
  virtual std::string WindowClassName(WindowHandle window);
  virtual std::string WindowTitle(WindowHandle window);
  virtual bool IsWindowVisible(WindowHandle window);
  virtual bool IsWindowMinimized(WindowHandle window);
  virtual bool IsWindow(WindowHandle window);
  // The parent (for a child) or owner; 0 for none.
  virtual WindowHandle GetParent(WindowHandle window);
  // File name of the program that owns the window, e.g. "chrome.exe"; empty when the
  // system does not say (the owner cannot be queried).
  virtual std::string WindowProgramName(WindowHandle window);
  // Display scale of the monitor showing the window: 1.0 at 100 %, 1.5 at 150 %.
  virtual double WindowScale(WindowHandle window);
  virtual WindowHandle GetForegroundWindow();
  virtual bool SetForegroundWindow(WindowHandle window);
  // The deepest visible window under the screen point.
  virtual WindowHandle WindowFromPoint(Point screen_point);
  // The area the window's program draws, inside any frame the system draws round it; screen
  // coordinates, right and bottom exclusive. The outer rectangle where there is no frame.
  virtual bool GetClientAreaRect(WindowHandle window, Rect& out);
  // Moves and/or resizes a window (outer size); kWindowPos* flags say what to leave alone.
  virtual bool SetWindowPos(WindowHandle window, int32_t x, int32_t y, int32_t width,
                            int32_t height, uint32_t flags);

  virtual bool GetCursorPos(Point& out);
  // Size of the primary screen in pixels; the primary screen starts at (0, 0).
  virtual Point ScreenSize();
  // The rectangle spanning every monitor, right and bottom exclusive; left and top are
  // negative when a monitor lies left of or above the primary one.
  virtual Rect VirtualDesktopBounds();
  virtual bool MouseButtonsSwapped();
  // Whether the physical button is held at this moment.
  virtual bool IsMouseButtonDown(MouseButton button);
  virtual bool SendMouseEvent(const MouseEvent& event);
  virtual bool SendKeyEvent(const KeyEvent& event);

  // Milliseconds since some start, wrapping at 2^32.
  virtual uint32_t TickCount();
  virtual void Sleep(uint32_t ms);
  // Runs one pending user-interface event of this thread; false when none was waiting.
  virtual bool DispatchNextEvent();
};

// The installed platform; null until one is installed (stored screenshots need none).
Platform* CurrentPlatform();
void SetPlatform(Platform* platform);

// The installed platform, or one without windows or input (but with a real clock) when none is.
Platform& ActivePlatform();

}  // namespace vm
