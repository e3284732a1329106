#include "platform/platform.h"

#include <chrono>
#include <thread>

namespace vm {
namespace {

Platform* g_platform = nullptr;

// Stands in while nothing is installed: no screen, no windows, no input.
class InertPlatform final : public Platform {
 public:
  WindowHandle DesktopWindow() override { return 0; }
  bool GetWindowRect(WindowHandle, Rect&) override { return false; }
  bool CaptureScreenRegion(WindowHandle, const Rect&, ImageBuffer&) override { return false; }
};

}  // namespace

std::vector<WindowHandle> Platform::TopLevelWindows() {
  return {};
}
std::vector<WindowHandle> Platform::DescendantWindows(WindowHandle) {
  return {};
}
std::string Platform::WindowClassName(WindowHandle) {
  return {};
}
std::string Platform::WindowTitle(WindowHandle) {
  return {};
}
bool Platform::IsWindowVisible(WindowHandle) {
  return false;
}
bool Platform::IsWindowMinimized(WindowHandle) {
  return false;
}
bool Platform::IsWindow(WindowHandle window) {
  return window != 0 && window == DesktopWindow();
}
WindowHandle Platform::GetParent(WindowHandle) {
  return 0;
}
WindowHandle Platform::GetForegroundWindow() {
  return 0;
}
bool Platform::SetForegroundWindow(WindowHandle) {
  return false;
}
WindowHandle Platform::WindowFromPoint(Point) {
  return 0;
}
bool Platform::GetClientAreaRect(WindowHandle window, Rect& out) {
  return GetWindowRect(window, out);
}
bool Platform::SetWindowPos(WindowHandle, int32_t, int32_t, int32_t, int32_t, uint32_t) {
  return false;
}
std::string Platform::WindowProgramName(WindowHandle) {
  return {};
}
double Platform::WindowScale(WindowHandle) {
  return 1.0;
}
bool Platform::GetCursorPos(Point&) {
  return false;
}
Point Platform::ScreenSize() {
  return {};
}
Rect Platform::VirtualDesktopBounds() {
  const Point primary = ScreenSize();
  return {0, 0, primary.x, primary.y};
}
bool Platform::MouseButtonsSwapped() {
  return false;
}
bool Platform::IsMouseButtonDown(MouseButton) {
  return false;
}
bool Platform::SendMouseEvent(const MouseEvent&) {
  return false;
}
bool Platform::SendKeyEvent(const KeyEvent&) {
  return false;
}

uint32_t Platform::TickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
void Platform::Sleep(uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
bool Platform::DispatchNextEvent() {
  return false;
}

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
