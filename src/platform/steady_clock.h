#pragma once

#include <cstdint>

namespace vm {

// A clock and a wait for backends whose system has no tick counter of its own.

// Milliseconds of a monotonic clock, wrapping at 2^32.
uint32_t SteadyTickCount();
// Blocks the thread for ms milliseconds.
void SleepFor(uint32_t ms);

}  // namespace vm
