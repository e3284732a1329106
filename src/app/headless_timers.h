#pragma once

#include <cstdint>
#include <functional>

#include "app/loop_timer_service.h"
#include "app/timer_service.h"
#include "platform/platform.h"

namespace vm {

// The timers a backend gives the assistant without its dialog, and the wait between ticks.
class HeadlessTimers {
 public:
  virtual ~HeadlessTimers() = default;
  virtual TimerService& Timers() = 0;
  // Waits until a timer is due, an event comes or cap_ms pass, then runs whatever came.
  virtual void WaitAndRun(uint32_t cap_ms) = 0;
};

// Timers for a system without a toolkit: the loop sleeps through the platform until the next
// one is due.
class PlatformLoopTimers : public HeadlessTimers {
 public:
  PlatformLoopTimers(Platform& platform, std::function<void(int)> on_tick);

  TimerService& Timers() override { return timers_; }
  void WaitAndRun(uint32_t cap_ms) override;

 private:
  Platform& platform_;
  LoopTimerService timers_;
};

}  // namespace vm
