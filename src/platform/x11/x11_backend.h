// The X11 backend.
// Implements: every Platform operation over Xlib, XShm (else XGetImage) and XTest, on one
// connection; beyond the interface, a window's process (_NET_WM_PID) and giving a window its
// class (WM_CLASS), which only X programs ask for. What it reads of windows is kept until the
// server's events say it changed (WindowCache), so that watching many windows stays cheap.
// Does not: name a window's program (X cannot say for sure: WindowProgramName is empty); more
// than one display scale (the resource database's, for every monitor); run events of its own
// (DispatchNextEvent runs the toolkit's hook, if given); the file and time helpers (posix/).
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser_rules.h"
#include "platform/platform.h"
#include "platform/x11/scale_cache.h"
#include "platform/x11/window_cache.h"
#include "platform/x11/x11_capture.h"
#include "platform/x11/x11_display.h"

namespace vm::x11 {

// The Platform over one X connection. Window handles are X window ids; for a top-level
// window the id of the client's own window (not a window manager's frame around it).
class X11Platform final : public Platform {
 public:
  // dispatch (when set) runs one pending event of the program's toolkit: see CreateX11Platform.
  X11Platform(std::unique_ptr<Connection> connection, std::function<bool()> dispatch = {});

  WindowHandle DesktopWindow() override { return connection_->root(); }
  bool GetWindowRect(WindowHandle window, Rect& out) override;
  bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) override;
  bool CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                               Point at) override;

  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override;
  std::string WindowClassName(WindowHandle window) override;
  std::string WindowTitle(WindowHandle window) override;
  // X does not tell which program drew a window for sure.
  std::string WindowProgramName(WindowHandle) override { return {}; }
  bool IsWindowVisible(WindowHandle window) override;
  bool IsWindowMinimized(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  WindowHandle GetParent(WindowHandle window) override;
  // Every monitor of an X screen draws at the one scale its resource database names.
  double WindowScale(WindowHandle window) override;
  WindowHandle GetForegroundWindow() override;
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle WindowFromPoint(Point screen_point) override;
  bool GetClientAreaRect(WindowHandle window, Rect& out) override;
  bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) override;
  const BrowserRules& BrowserWindowRules() override { return browser_rules_; }
  // Puts the window's outer top-left corner at the screen point, keeping its size; for test
  // tools that move a browser as a user would.
  bool MoveWindow(WindowHandle window, Point position);
  // The process that made the window, as its _NET_WM_PID says; 0 when it says nothing.
  unsigned long WindowProcessId(WindowHandle window);
  // Gives the window the name as both parts of its WM_CLASS; false when it is gone.
  bool SetWindowClass(WindowHandle window, const std::string& name);

  bool GetCursorPos(Point& out) override;
  Point ScreenSize() override;
  // One X screen spans every monitor.
  Rect VirtualDesktopBounds() override;
  std::vector<Rect> MonitorWorkAreas() override;
  bool MouseButtonsSwapped() override;
  bool IsMouseButtonDown(MouseButton button) override;
  bool MovePointer(Point screen) override;
  bool PressButton(MouseButton button) override;
  bool ReleaseButton(MouseButton button) override;
  bool PressKey(Key key) override;
  bool ReleaseKey(Key key) override;

  uint32_t TickCount() override;
  void Sleep(uint32_t ms) override;
  // The toolkit's event when a hook was given (X events of this connection are answers to our
  // own requests, read where they are asked for).
  bool DispatchNextEvent() override;

 private:
  struct Extents {
    long left = 0, right = 0, top = 0, bottom = 0;
  };
  Display* display() const { return connection_->display(); }
  Window root() const { return connection_->root(); }
  bool WindowManagerRuns();
  bool HasWmState(Window window);
  // What the server says of a window, from the cache while no event said it changed.
  bool Watched(Window window);
  // out from the cache (lookup), else from read (false: the read failed), kept by store.
  template <typename T, typename Lookup, typename Read, typename Store>
  bool Cached(Window window, T& out, Lookup lookup, Read read, Store store);
  std::vector<unsigned long> Cardinals(Window window, const char* property, Atom type);
  bool Cardinal(Window window, const char* property, Atom type, unsigned long& out);
  std::string Text(Window window, const char* property, Atom type);
  bool Attributes(Window window, XWindowAttributes& out);
  bool Origin(Window window, int& x, int& y);
  bool OnScreen(WindowHandle window, const Rect& rect, Rect& out);
  Window ParentOf(Window window);
  std::vector<Window> RootChildren();
  std::vector<Window> Children(Window window, Window* parent = nullptr);
  void AppendDescendants(Window window, std::vector<WindowHandle>& out);
  Window TopLevelOf(Window window);
  Extents FrameExtents(Window window);
  void SendRootMessage(Window window, const char* type, const long (&data)[5]);
  bool MoveResize(WindowHandle window, std::optional<Point> position, std::optional<Point> size);
  bool SendButton(MouseButton button, bool press);
  bool SendKey(Key key, bool press);

  std::unique_ptr<Connection> connection_;
  WindowCache cache_;
  ScreenGrabber grabber_;
  const BrowserRules browser_rules_;
  std::function<bool()> dispatch_;
  ScaleCache scale_;
};

}  // namespace vm::x11
