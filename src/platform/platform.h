#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/geometry.h"

namespace vm {

class ImageBuffer;
struct BrowserRules;

// An opaque window handle of the running system; 0 is no window.
using WindowHandle = std::uintptr_t;

// A physical mouse button, before any swap of the primary button.
enum class MouseButton { kLeft, kRight };

// The keys the program types, named rather than numbered: each backend maps them to its own
// codes. Keys of the main block (not the number pad); kEquals is the key the browser's zoom-in
// shortcut names "+".
enum class Key { kControl, kZero, kMinus, kEquals };

// The one door to the operating system. The core reaches the screen, windows and input only
// through the implementation installed with SetPlatform (Win32, X11, or a fake in tests).
//
// Every operation is pure virtual: a backend says what its system does for each one, even where
// the answer is "nothing" (a system without such windows returns empty lists and false). Screen
// coordinates are pixels of the virtual desktop with the primary screen's top-left corner at
// (0, 0); rectangles are right and bottom exclusive unless said otherwise. Calls that read or
// change a window fail (false, 0 or empty) for a window that is gone, without harm.
class Platform {
 public:
  virtual ~Platform() = default;

  // --- Screen and capture ---

  // The handle that stands for the whole screen; GetWindowRect of it is the primary screen.
  virtual WindowHandle DesktopWindow() = 0;
  // Outer rectangle in screen coordinates, including any frame the system draws round it.
  virtual bool GetWindowRect(WindowHandle window, Rect& out) = 0;
  // Copies the inclusive rectangle of the window's area (counted from its outer top-left
  // corner; from the screen's for the desktop window) into out, which is always set to the
  // rectangle's size; parts off the screen are black. False when the copy failed.
  virtual bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) = 0;
  // The same into a larger picture, the rectangle's top-left corner at `at`: out keeps its
  // size and the rest of its pixels. False, with nothing copied, when the rectangle does not
  // fit in out there or the copy failed.
  virtual bool CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                                       Point at) = 0;

  // --- Windows ---

  // Top-level windows in stacking order, the front-most first.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  // Every descendant (children, their children, ...), each window followed by its own
  // descendants, siblings in stacking order; empty for 0 (never the whole system).
  virtual std::vector<WindowHandle> DescendantWindows(WindowHandle parent) = 0;
  // Whole class name and title (UTF-8); empty for a window that is gone.
  virtual std::string WindowClassName(WindowHandle window) = 0;
  virtual std::string WindowTitle(WindowHandle window) = 0;
  // Shown, it and every ancestor; a minimised window still counts as shown.
  virtual bool IsWindowVisible(WindowHandle window) = 0;
  virtual bool IsWindowMinimized(WindowHandle window) = 0;
  // Whether the handle names a window that exists now.
  virtual bool IsWindow(WindowHandle window) = 0;
  // The parent (for a child) or owner; 0 for none.
  virtual WindowHandle GetParent(WindowHandle window) = 0;
  // File name of the program that owns the window, e.g. "chrome.exe"; empty when the
  // system does not say (the owner cannot be queried).
  virtual std::string WindowProgramName(WindowHandle window) = 0;
  // Display scale of the monitor showing the window: 1.0 at 100 %, 1.5 at 150 %.
  virtual double WindowScale(WindowHandle window) = 0;
  // The window with the keyboard; 0 when none (or the system does not say).
  virtual WindowHandle GetForegroundWindow() = 0;
  // Asks for the window to get the keyboard and come to the front; false when the system
  // refused. The change may show a little later.
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  // The deepest visible window under the screen point.
  virtual WindowHandle WindowFromPoint(Point screen_point) = 0;
  // The area the window's program draws, inside any frame the system draws round it; screen
  // coordinates. The outer rectangle where there is no frame.
  virtual bool GetClientAreaRect(WindowHandle window, Rect& out) = 0;
  // Gives the window this outer size, its top-left corner and its place in the stacking order
  // kept. False when the window is gone or the system refused; the new size may show later.
  virtual bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) = 0;
  // Which windows of this system are browsers and where their page is drawn.
  virtual const BrowserRules& BrowserWindowRules() = 0;

  // --- Pointer and keyboard ---

  // The pointer's screen position; false when it cannot be read (e.g. on another screen).
  virtual bool GetCursorPos(Point& out) = 0;
  // Size of the primary screen in pixels; the primary screen starts at (0, 0).
  virtual Point ScreenSize() = 0;
  // The rectangle spanning every monitor; left and top are negative when a monitor lies left
  // of or above the primary one.
  virtual Rect VirtualDesktopBounds() = 0;
  // Each monitor's area that task bars and docks leave free, primary first.
  virtual std::vector<Rect> MonitorWorkAreas() = 0;
  // Whether the user has made the right button the primary one.
  virtual bool MouseButtonsSwapped() = 0;
  // Whether the physical button is held at this moment.
  virtual bool IsMouseButtonDown(MouseButton button) = 0;
  // Puts the pointer on the screen pixel, on any monitor, as one move the user could have
  // made; the system keeps it on the desktop. Input goes wherever the system sends it (no
  // check of what lies under the point: mouse_input.h does that).
  virtual bool MovePointer(Point screen) = 0;
  // Presses or releases the physical button where the pointer is. No swap is applied: the
  // caller picks the physical button that is primary.
  virtual bool PressButton(MouseButton button) = 0;
  virtual bool ReleaseButton(MouseButton button) = 0;
  // Presses or releases the key for the window with the keyboard; false when the key cannot be
  // typed on this system.
  virtual bool PressKey(Key key) = 0;
  virtual bool ReleaseKey(Key key) = 0;

  // --- Time and events ---

  // Milliseconds since some start, wrapping at 2^32; never runs backwards.
  virtual uint32_t TickCount() = 0;
  // Waits at least ms milliseconds without running any user-interface event.
  virtual void Sleep(uint32_t ms) = 0;
  // Runs one pending user-interface event of this thread; false when none was waiting. A
  // request to end the program is left for the program's own loop.
  virtual bool DispatchNextEvent() = 0;
};

// The installed platform; null until one is installed (stored screenshots need none).
Platform* CurrentPlatform();
void SetPlatform(Platform* platform);

// The installed platform, or one without windows or input (but with a real clock) when none is.
Platform& ActivePlatform();

}  // namespace vm
