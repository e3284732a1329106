#pragma once

#include <cstdint>
#include <random>

namespace vm {

// A pseudo-random generator for click points, press durations and guessed answers. The run
// owns one and hands it to whatever draws; a test seeds its own to replay a sequence.
class Random {
 public:
  explicit Random(uint32_t seed) : generator_(seed) {}

  void Seed(uint32_t seed) { generator_.seed(seed); }
  // The next draw: a non-negative integer of 31 bits.
  int32_t Next() { return static_cast<int32_t>(generator_() >> 1); }

 private:
  // mt19937 gives the same sequence on every compiler, so a seeded test replays anywhere.
  std::mt19937 generator_;
};

// A seed from the wall clock, as a run starts with.
uint32_t ClockSeed();

}  // namespace vm
