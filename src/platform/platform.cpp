#include "platform/platform.h"

#include "platform/browser_rules.h"
#include "platform/steady_clock.h"

namespace vm {
namespace {

Platform* g_platform = nullptr;

// Stands in while nothing is installed: no screen, no windows, no input, no browsers; only the
// clock is real, so waits still wait.
class InertPlatform final : public Platform {
 public:
  WindowHandle DesktopWindow() override { return 0; }
  bool GetWindowRect(WindowHandle, Rect&) override { return false; }
  bool CaptureScreenRegion(WindowHandle, const Rect&, ImageBuffer&) override { return false; }

  std::vector<WindowHandle> TopLevelWindows() override { return {}; }
  std::vector<WindowHandle> DescendantWindows(WindowHandle) override { return {}; }
  std::string WindowClassName(WindowHandle) override { return {}; }
  std::string WindowTitle(WindowHandle) override { return {}; }
  bool IsWindowVisible(WindowHandle) override { return false; }
  bool IsWindowMinimized(WindowHandle) override { return false; }
  bool IsWindow(WindowHandle) override { return false; }
  WindowHandle GetParent(WindowHandle) override { return 0; }
  std::string WindowProgramName(WindowHandle) override { return {}; }
  double WindowScale(WindowHandle) override { return 1.0; }
  WindowHandle GetForegroundWindow() override { return 0; }
  bool SetForegroundWindow(WindowHandle) override { return false; }
  WindowHandle WindowFromPoint(Point) override { return 0; }
  bool GetClientAreaRect(WindowHandle, Rect&) override { return false; }
  bool ResizeWindow(WindowHandle, int32_t, int32_t) override { return false; }
  const BrowserRules& BrowserWindowRules() override { return no_browsers_; }

  bool GetCursorPos(Point&) override { return false; }
  Point ScreenSize() override { return {}; }
  Rect VirtualDesktopBounds() override { return {}; }
  bool CaptureScreenRegionInto(WindowHandle, const Rect&, ImageBuffer&, Point) override {
    return false;
  }
  std::vector<Rect> MonitorWorkAreas() override { return {}; }
  bool MouseButtonsSwapped() override { return false; }
  bool IsMouseButtonDown(MouseButton) override { return false; }
  bool MovePointer(Point) override { return false; }
  bool PressButton(MouseButton) override { return false; }
  bool ReleaseButton(MouseButton) override { return false; }
  bool PressKey(Key) override { return false; }
  bool ReleaseKey(Key) override { return false; }

  uint32_t TickCount() override { return SteadyTickCount(); }
  void Sleep(uint32_t ms) override { SleepFor(ms); }
  bool DispatchNextEvent() override { return false; }

 private:
  const BrowserRules no_browsers_;
};

}  // namespace

Platform* CurrentPlatform() {
  return g_platform;
}
void SetPlatform(Platform* platform) {
  g_platform = platform;
}

Platform& ActivePlatform() {
  static InertPlatform inert;
  return g_platform != nullptr ? *g_platform : inert;
}

}  // namespace vm
