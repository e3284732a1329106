#include "platform/win32/win32_platform.h"

#include <algorithm>
#include <string>

#include "platform/win32/absolute_pointer.h"
#include "platform/win32/dpi_awareness.h"
#include "platform/win32/screen_capture.h"
#include "platform/win32/win32_headers.h"
#include "platform/windows_browser_classes.h"

namespace vm {
namespace {

// Class names are at most 256 characters; titles are read whole up to this.
constexpr int kClassNameRoom = 257;
constexpr int kMaxTitleChars = 65535;

// The file name of a path, after its last separator.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ProgramOfWindow(HWND window) {
  DWORD process_id = 0;
  if (::GetWindowThreadProcessId(window, &process_id) == 0 || process_id == 0) return {};
  HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return {};
  char path[MAX_PATH * 2];
  DWORD length = sizeof path;
  const bool known = ::QueryFullProcessImageNameA(process, 0, path, &length) != FALSE;
  ::CloseHandle(process);
  return known ? FileNameOf(std::string(path, length)) : std::string();
}

// The primary monitor first, as the callers try the areas in order.
BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoA(monitor, &info)) return TRUE;
  auto* areas = reinterpret_cast<std::vector<Rect>*>(list);
  const RECT& r = info.rcWork;
  const Rect area{r.left, r.top, r.right, r.bottom};
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    areas->insert(areas->begin(), area);
  } else {
    areas->push_back(area);
  }
  return TRUE;
}

WORD VirtualKeyOf(Key key) {
  switch (key) {
    case Key::kControl:
      return VK_CONTROL;
    case Key::kZero:
      return '0';
    case Key::kMinus:
      return VK_OEM_MINUS;
    case Key::kEquals:
      return VK_OEM_PLUS;  // the key with = and +
  }
  return 0;
}

bool SendMouse(DWORD flags, Point absolute = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = absolute.x;
  input.mi.dy = absolute.y;
  input.mi.dwFlags = flags;
  return ::SendInput(1, &input, sizeof(INPUT)) == 1;
}

bool SendKey(Key key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VirtualKeyOf(key);
  input.ki.dwFlags = flags;
  return input.ki.wVk != 0 && ::SendInput(1, &input, sizeof(INPUT)) == 1;
}

// Names and titles in UTF-8, as every backend gives them.
std::string Utf8Of(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(size, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(FromHwnd(window));
  return TRUE;
}

class Win32Platform final : public Platform {
 public:
  WindowHandle DesktopWindow() override { return FromHwnd(::GetDesktopWindow()); }

  bool GetWindowRect(WindowHandle window, Rect& out) override {
    RECT r;
    if (!::GetWindowRect(ToHwnd(window), &r)) return false;
    out = {r.left, r.top, r.right, r.bottom};
    return true;
  }

  bool CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) override {
    return CaptureWindowArea(ToHwnd(window), rect, out);
  }
  bool CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                               Point at) override {
    return CaptureWindowAreaInto(ToHwnd(window), rect, out, at);
  }

  std::vector<WindowHandle> TopLevelWindows() override {
    std::vector<WindowHandle> list;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
  }

  std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override {
    std::vector<WindowHandle> list;
    // A null parent would enumerate every window of the desktop.
    if (parent != 0)
      ::EnumChildWindows(ToHwnd(parent), CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
  }

  std::string WindowClassName(WindowHandle window) override {
    wchar_t name[kClassNameRoom];
    const int length = ::GetClassNameW(ToHwnd(window), name, kClassNameRoom);
    return length > 0 ? Utf8Of(name, length) : std::string();
  }

  std::string WindowTitle(WindowHandle window) override {
    const int expected = std::min(::GetWindowTextLengthW(ToHwnd(window)), kMaxTitleChars);
    if (expected <= 0) return {};
    std::wstring title(static_cast<size_t>(expected) + 1, L'\0');
    const int length = ::GetWindowTextW(ToHwnd(window), title.data(), expected + 1);
    return Utf8Of(title.data(), std::max(length, 0));
  }

  bool IsWindowVisible(WindowHandle window) override {
    return ::IsWindowVisible(ToHwnd(window)) != FALSE;
  }
  bool IsWindowMinimized(WindowHandle window) override {
    return (::GetWindowLongA(ToHwnd(window), GWL_STYLE) & WS_MINIMIZE) != 0;
  }
  bool IsWindow(WindowHandle window) override { return ::IsWindow(ToHwnd(window)) != FALSE; }
  WindowHandle GetParent(WindowHandle window) override {
    return FromHwnd(::GetParent(ToHwnd(window)));
  }
  std::string WindowProgramName(WindowHandle window) override {
    return ProgramOfWindow(ToHwnd(window));
  }
  double WindowScale(WindowHandle window) override {
    return static_cast<double>(WindowDpi(ToHwnd(window))) / USER_DEFAULT_SCREEN_DPI;
  }
  WindowHandle GetForegroundWindow() override { return FromHwnd(::GetForegroundWindow()); }
  bool SetForegroundWindow(WindowHandle window) override {
    return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
  }
  WindowHandle WindowFromPoint(Point p) override { return FromHwnd(::WindowFromPoint({p.x, p.y})); }
  bool GetClientAreaRect(WindowHandle window, Rect& out) override {
    RECT r;
    if (!::GetClientRect(ToHwnd(window), &r)) return false;
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::SetLastError(0);
    // Zero is also a valid answer (a window at the screen's corner); the error tells them apart.
    if (::MapWindowPoints(ToHwnd(window), nullptr, corners, 2) == 0 && ::GetLastError() != 0) {
      return false;
    }
    out = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return true;
  }
  bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) override {
    // Without SWP_NOACTIVATE the window would also be activated, and so raised.
    return ::SetWindowPos(ToHwnd(window), nullptr, 0, 0, width, height,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE) != FALSE;
  }
  const BrowserRules& BrowserWindowRules() override { return browser_rules_; }

  bool GetCursorPos(Point& out) override {
    POINT p;
    if (!::GetCursorPos(&p)) return false;
    out = {p.x, p.y};
    return true;
  }
  Point ScreenSize() override {
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  Rect VirtualDesktopBounds() override {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  }
  std::vector<Rect> MonitorWorkAreas() override {
    std::vector<Rect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
  }
  bool MouseButtonsSwapped() override { return ::GetSystemMetrics(SM_SWAPBUTTON) != 0; }
  bool IsMouseButtonDown(MouseButton button) override {
    const int key = button == MouseButton::kLeft ? VK_LBUTTON : VK_RBUTTON;
    return (static_cast<unsigned short>(::GetAsyncKeyState(key)) & 0x8000u) != 0;
  }

  // Absolute over the virtual desktop, so that every monitor is reached.
  bool MovePointer(Point screen) override {
    return SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK,
                     AbsoluteOnDesktop(screen, VirtualDesktopBounds()));
  }
  bool PressButton(MouseButton button) override {
    return SendMouse(button == MouseButton::kLeft ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
  }
  bool ReleaseButton(MouseButton button) override {
    return SendMouse(button == MouseButton::kLeft ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
  }
  bool PressKey(Key key) override { return SendKey(key, 0); }
  bool ReleaseKey(Key key) override { return SendKey(key, KEYEVENTF_KEYUP); }

  uint32_t TickCount() override { return ::GetTickCount(); }
  // The tick counter moves in steps of up to 16 ms: the wait lasts until it shows the whole time,
  // so that a wait measured in ticks is never found short.
  void Sleep(uint32_t ms) override {
    const DWORD start = ::GetTickCount();
    ::Sleep(ms);
    while (::GetTickCount() - start < ms) ::Sleep(1);
  }

  bool DispatchNextEvent() override {
    MSG message;
    if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) {
      // Dispatching would lose it: put it back for the loop that ends the program.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
    return true;
  }

 private:
  const BrowserRules browser_rules_ = Win32BrowserRules();
};

}  // namespace

std::unique_ptr<Platform> CreateWin32Platform() {
  EnableDpiAwareness();
  return std::make_unique<Win32Platform>();
}

}  // namespace vm
