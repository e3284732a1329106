// Reads a rendered board in a real window many times through the live path (window search,
// BitBlt capture, location, state tests) and prints how long the capture and the read take and
// whether GDI objects or memory grow.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game_screen.h"
#include "platform/win32/image_dib.h"
#include "platform/win32/win32_headers.h"
#include "platform/window_capture.h"
// After windows.h, which it needs.
#include <psapi.h>
#include "platform/win32/win32_platform.h"
#include "practice/render/page.h"
#include "practice/render/window_frame.h"

namespace {

vm::ImageBuffer g_picture;

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    const BITMAPINFO info = vm::ImageDibInfo(g_picture.Width(), g_picture.Height());
    ::SetDIBitsToDevice(dc, 0, 0, g_picture.Width(), g_picture.Height(), 0, 0, 0,
                        g_picture.Height(), g_picture.Bits(), &info, DIB_RGB_COLORS);
    ::EndPaint(window, &paint);
    return 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

HWND ShowBoard() {
  vm::practice::PageState state;
  state.screen = vm::practice::Screen::kQuestion;
  state.question = "Which planet in our solar system has the most moons?";
  state.answers = {"Saturn", "Jupiter", "Uranus and Neptune together", "Mars"};
  g_picture = vm::practice::RenderWindow(vm::practice::RenderPage(state));
  WNDCLASSA wc{};
  wc.lpfnWndProc = BoardProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "Chrome_WidgetWin_1";
  ::RegisterClassA(&wc);
  HWND window = ::CreateWindowExA(0, wc.lpszClassName, "Soak - Chromium", WS_POPUP | WS_VISIBLE, 40,
                                  40, g_picture.Width(), g_picture.Height(), nullptr, nullptr,
                                  wc.hInstance, nullptr);
  ::UpdateWindow(window);
  return window;
}

struct Usage {
  DWORD gdi = 0;
  SIZE_T private_bytes = 0;
  DWORD handles = 0;
};

Usage Measure() {
  Usage u;
  u.gdi = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) {
    u.private_bytes = counters.PagefileUsage;
  }
  ::GetProcessHandleCount(::GetCurrentProcess(), &u.handles);
  return u;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void Pump() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
}

}  // namespace

int main(int argc, char** argv) {
  const int reads = argc > 1 ? std::atoi(argv[1]) : 10000;
  std::unique_ptr<vm::Platform> platform = vm::CreateWin32Platform();
  vm::SetPlatform(platform.get());
  HWND window = ShowBoard();
  Pump();
  vm::GameScreen screen(*platform);
  std::vector<double> capture_ms, read_ms;
  Usage first;
  int located = 0;
  for (int i = 0; i < reads; ++i) {
    Pump();
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    vm::ImageBuffer capture;
    vm::Rect window_rect;
    if (platform->GetWindowRect(vm::FromHwnd(window), window_rect)) {
      vm::CaptureScreenRegion(*platform, platform->DesktopWindow(), window_rect, capture);
    }
    const auto t1 = Clock::now();
    const vm::ScreenState state = screen.ReadScreen();  // the whole read, its own capture included
    const auto t2 = Clock::now();
    located += screen.Reader().Kept().GameAreaLocated ? 1 : 0;
    capture_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    read_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count() -
                      capture_ms.back());
    if (i == 99) first = Measure();
  }
  const Usage last = Measure();
  std::printf("reads %d, located %d\n", reads, located);
  std::printf("capture 865x690 median %.3f ms, rest of the read median %.3f ms\n",
              Median(capture_ms), Median(read_ms));
  std::printf("GDI objects at read 100: %lu, at the end: %lu (0 means not reported)\n", first.gdi,
              last.gdi);
  std::printf("committed bytes at read 100: %zu, at the end: %zu\n",
              static_cast<size_t>(first.private_bytes), static_cast<size_t>(last.private_bytes));
  std::printf("handles at read 100: %lu, at the end: %lu\n", first.handles, last.handles);
  ::DestroyWindow(window);
  vm::SetPlatform(nullptr);
  const bool flat = last.gdi <= first.gdi && last.handles <= first.handles &&
                    last.private_bytes <= first.private_bytes + (1u << 20);
  return flat && located == reads ? 0 : 1;
}
