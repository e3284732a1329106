#pragma once

#include <functional>

#include "app/headless_timers.h"
#include "app/timer_service.h"
#include "platform/platform.h"

namespace vm {

// Window timers of one window: SetTimer / KillTimer, ticks arriving as WM_TIMER. The window's
// procedure hands them to OnTick.
class WindowTimerService : public TimerService {
 public:
  explicit WindowTimerService(WindowHandle window) : window_(window) {}
  void Arm(int id, uint32_t period_ms) override;
  void Stop(int id) override;

 private:
  WindowHandle window_;
};

// A hidden message-only window whose timer ticks call on_tick; for programs without a dialog.
class TimerWindow : public HeadlessTimers {
 public:
  explicit TimerWindow(std::function<void(int)> on_tick);
  ~TimerWindow() override;
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;

  WindowHandle Handle() const { return window_; }
  TimerService& Timers() override { return timers_; }
  // Waits up to cap_ms for a message of this thread (a tick among them), then runs all waiting.
  void WaitAndRun(uint32_t cap_ms) override;

 private:
  std::function<void(int)> on_tick_;
  WindowHandle window_ = 0;
  WindowTimerService timers_{0};
};

}  // namespace vm
