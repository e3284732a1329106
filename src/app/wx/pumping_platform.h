#pragma once

#include <memory>

#include "platform/platform.h"

namespace vm {

// The X11 platform with the toolkit's event loop added to its waits: a wait between two
// clicks keeps the dialog painting and its timers ticking, as on Windows. Every other
// operation goes to the platform inside.
class PumpingPlatform : public Platform {
 public:
  explicit PumpingPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}

  WindowHandle DesktopWindow() override { return inner_->DesktopWindow(); }
  bool GetWindowRect(WindowHandle w, Rect& out) override { return inner_->GetWindowRect(w, out); }
  bool CaptureScreenRegion(WindowHandle w, const Rect& rect, ImageBuffer& out) override {
    return inner_->CaptureScreenRegion(w, rect, out);
  }
  std::vector<WindowHandle> TopLevelWindows() override { return inner_->TopLevelWindows(); }
  std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override {
    return inner_->DescendantWindows(parent);
  }
  std::string WindowClassName(WindowHandle w) override { return inner_->WindowClassName(w); }
  std::string WindowTitle(WindowHandle w) override { return inner_->WindowTitle(w); }
  bool IsWindowVisible(WindowHandle w) override { return inner_->IsWindowVisible(w); }
  bool IsWindowMinimized(WindowHandle w) override { return inner_->IsWindowMinimized(w); }
  bool IsWindow(WindowHandle w) override { return inner_->IsWindow(w); }
  WindowHandle GetParent(WindowHandle w) override { return inner_->GetParent(w); }
  std::string WindowProgramName(WindowHandle w) override { return inner_->WindowProgramName(w); }
  double WindowScale(WindowHandle w) override { return inner_->WindowScale(w); }
  WindowHandle GetForegroundWindow() override { return inner_->GetForegroundWindow(); }
  bool SetForegroundWindow(WindowHandle w) override { return inner_->SetForegroundWindow(w); }
  WindowHandle WindowFromPoint(Point p) override { return inner_->WindowFromPoint(p); }
  bool GetClientAreaRect(WindowHandle w, Rect& out) override {
    return inner_->GetClientAreaRect(w, out);
  }
  bool SetWindowPos(WindowHandle w, int32_t x, int32_t y, int32_t width, int32_t height,
                    uint32_t flags) override {
    return inner_->SetWindowPos(w, x, y, width, height, flags);
  }
  bool GetCursorPos(Point& out) override { return inner_->GetCursorPos(out); }
  Point ScreenSize() override { return inner_->ScreenSize(); }
  Rect VirtualDesktopBounds() override { return inner_->VirtualDesktopBounds(); }
  bool MouseButtonsSwapped() override { return inner_->MouseButtonsSwapped(); }
  bool IsMouseButtonDown(MouseButton b) override { return inner_->IsMouseButtonDown(b); }
  bool SendMouseEvent(const MouseEvent& e) override { return inner_->SendMouseEvent(e); }
  bool SendKeyEvent(const KeyEvent& e) override { return inner_->SendKeyEvent(e); }
  uint32_t TickCount() override { return inner_->TickCount(); }
  void Sleep(uint32_t ms) override { inner_->Sleep(ms); }

  // One event of the toolkit when one waits, else one of the platform's own.
  bool DispatchNextEvent() override;

 private:
  std::unique_ptr<Platform> inner_;
};

}  // namespace vm
