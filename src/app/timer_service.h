#pragma once

#include <cstdint>

#include "ui/timer_ids.h"

namespace vm {

// Timers of the main dialog, known by id. Arming a running timer restarts it with the new
// period; stopping one that is not running does nothing; ticks come back as OnTimer(id) on the
// main thread, one at a time, at most one pending per id.
class TimerService {
 public:
  virtual ~TimerService() = default;
  virtual void Arm(int id, uint32_t period_ms) = 0;
  virtual void Stop(int id) = 0;
};

}  // namespace vm
