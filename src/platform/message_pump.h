#pragma once

#include <cstdint>

namespace vm {

// Dispatches every event waiting for this thread, until none is left.
void PumpMessages();

// Returns after at least ms milliseconds by the tick count, dispatching this thread's events
// meanwhile, so timers and painting run nested inside the wait. 0 returns at once.
void WaitPumping(uint32_t ms);

}  // namespace vm
