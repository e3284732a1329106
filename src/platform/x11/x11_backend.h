#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/x11/x11_capture.h"
#include "platform/x11/x11_display.h"

namespace vm::x11 {

// The Platform over one X connection. Window handles are X window ids; for a top-level
// window the id of the client's own window (not a window manager's frame around it).
class X11Platform final : public Platform {
 public:
  explicit X11Platform(std::unique_ptr<Connection> connection);

  WindowHandle DesktopWindow() override { return connection_->root(); }
  bool GetWindowRect(WindowHandle window, Rect& out) override;
  bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) override;

  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override;
  std::string WindowClassName(WindowHandle window) override;
  std::string WindowTitle(WindowHandle window) override;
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
  bool SetWindowPos(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                    uint32_t flags) override;

  bool GetCursorPos(Point& out) override;
  Point ScreenSize() override;
  bool MouseButtonsSwapped() override;
  bool IsMouseButtonDown(MouseButton button) override;
  bool SendMouseEvent(const MouseEvent& event) override;
  bool SendKeyEvent(const KeyEvent& event) override;

 private:
  struct Extents {
    long left = 0, right = 0, top = 0, bottom = 0;
  };
  Display* display() const { return connection_->display(); }
  Window root() const { return connection_->root(); }
  bool WindowManagerRuns();
  bool HasWmState(Window window);
  bool Attributes(Window window, XWindowAttributes& out);
  std::vector<Window> Children(Window window, Window* parent = nullptr);
  void AppendDescendants(Window window, std::vector<WindowHandle>& out);
  Window TopLevelOf(Window window);
  Extents FrameExtents(Window window);
  void SendRootMessage(Window window, const char* type, const long (&data)[5]);

  std::unique_ptr<Connection> connection_;
  ScreenGrabber grabber_;
};

}  // namespace vm::x11
