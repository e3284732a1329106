#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "app/timer_service.h"

namespace vm {

// Timers for a program whose main thread runs a plain loop (no toolkit): the loop asks how
// long it may sleep and then runs what came due. Ticks of one id never pile up: a timer late
// by several periods fires once.
class LoopTimerService : public TimerService {
 public:
  // now_ms gives the clock (the platform's ticks); fire runs a timer on the loop's thread.
  LoopTimerService(std::function<uint32_t()> now_ms, std::function<void(int)> fire);

  void Arm(int id, uint32_t period_ms) override;
  void Stop(int id) override;

  // Runs each timer that is due now, once; a timer armed or stopped by a tick applies from the
  // next call.
  void RunDue();
  // Milliseconds until the next timer is due, at most cap.
  uint32_t WaitMs(uint32_t cap) const;

 private:
  struct Timer {
    uint32_t period = 0;
    uint32_t due = 0;
  };
  std::function<uint32_t()> now_;
  std::function<void(int)> fire_;
  std::map<int, Timer> timers_;
};

}  // namespace vm
