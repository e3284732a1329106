#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace vm {
namespace {

TEST(Random, ASeedReplaysItsSequenceAndDrawsAreWideAndNonNegative) {
  SeedRandom(42);
  std::vector<int32_t> first;
  int32_t widest = 0;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(NextRandom());
    ASSERT_GE(first.back(), 0);
    widest = std::max(widest, first.back());
  }
  EXPECT_GT(widest, 0x7FFF);  // at least 15 bits
  SeedRandom(42);
  for (int32_t expected : first) ASSERT_EQ(NextRandom(), expected);
  SeedRandom(43);
  EXPECT_NE(NextRandom(), first[0]);
}

}  // namespace
}  // namespace vm
