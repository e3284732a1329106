#pragma once

#include <cstdint>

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

enum TimerIds : int {
  IDT_TRAY_HIDE = 103,
  IDT_MONITOR = 104,
  IDT_AUTOPLAY = 105,
  IDT_PLAY_TIME_LIMIT = 106,
  IDT_ELAPSED_CLOCK = 107,
  IDT_REFOCUS = 109,
  IDT_HINT_RETRY = 110,
  IDT_STEP_RETRY = 112,
};

}  // namespace vm
