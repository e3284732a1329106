#include "app/win32/window_timer_service.h"

#include "platform/win32/win32_headers.h"

namespace vm {
namespace {

constexpr char kClassName[] = "VerimindTimerWindow";

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    auto* on_tick =
        reinterpret_cast<std::function<void(int)>*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (on_tick != nullptr && *on_tick) (*on_tick)(static_cast<int>(wparam));
    return 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = TimerWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0;
  }();
  (void)registered;
}

}  // namespace

void WindowTimerService::Arm(int id, uint32_t period_ms) {
  ::SetTimer(ToHwnd(window_), static_cast<UINT_PTR>(id), period_ms, nullptr);
}

void WindowTimerService::Stop(int id) {
  ::KillTimer(ToHwnd(window_), static_cast<UINT_PTR>(id));
}

TimerWindow::TimerWindow(std::function<void(int)> on_tick) : on_tick_(std::move(on_tick)) {
  RegisterOnce();
  HWND window = ::CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&on_tick_));
  }
  window_ = FromHwnd(window);
  timers_ = WindowTimerService(window_);
}

TimerWindow::~TimerWindow() {
  if (window_ != 0) ::DestroyWindow(ToHwnd(window_));
}

void TimerWindow::WaitAndRun(uint32_t cap_ms) {
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, cap_ms, QS_ALLINPUT);
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

}  // namespace vm
