#include "app/headless_timers.h"

#include <utility>

namespace vm {

PlatformLoopTimers::PlatformLoopTimers(Platform& platform, std::function<void(int)> on_tick)
    : platform_(platform),
      timers_([&platform] { return platform.TickCount(); }, std::move(on_tick)) {}

void PlatformLoopTimers::WaitAndRun(uint32_t cap_ms) {
  platform_.Sleep(timers_.WaitMs(cap_ms));
  timers_.RunDue();
}

}  // namespace vm
