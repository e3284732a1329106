#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace vm {

// Returns after at least ms milliseconds by the tick count, dispatching this thread's events
// meanwhile, so timers and painting run nested inside the wait. 0 returns at once.
void WaitPumping(Platform& platform, uint32_t ms);

}  // namespace vm
