#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace vm {

// Dispatches every event waiting for this thread, until none is left.
void PumpMessages();

// Returns after at least ms milliseconds by the tick count, dispatching this thread's events
// meanwhile, so timers and painting run nested inside the wait. 0 returns at once.
void WaitPumping(uint32_t ms);
void WaitPumping(Platform& platform, uint32_t ms);

}  // namespace vm
