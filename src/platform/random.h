#pragma once

#include <cstdint>

namespace vm {

// The program's one pseudo-random generator: click points, press durations and guessed
// answers all draw from it. Seeded once at start-up; tests seed it to replay a sequence.
// Used from the user-interface thread only.
void SeedRandom(uint32_t seed);
// Seeds from the wall clock, as at start-up.
void SeedRandomFromClock();
// The next draw: a non-negative integer of 31 bits.
int32_t NextRandom();

}  // namespace vm
