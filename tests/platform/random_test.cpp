#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace vm {
namespace {

TEST(Random, ASeedReplaysItsSequenceAndDrawsAreWideAndNonNegative) {
  Random random(42);
  std::vector<int32_t> first;
  int32_t widest = 0;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(random.Next());
    ASSERT_GE(first.back(), 0);
    widest = std::max(widest, first.back());
  }
  EXPECT_GT(widest, 0x7FFF);  // at least 15 bits
  random.Seed(42);
  for (int32_t expected : first) ASSERT_EQ(random.Next(), expected);
  random.Seed(43);
  EXPECT_NE(random.Next(), first[0]);
  // Two generators with one seed draw alike and apart: one's draws do not move the other.
  Random a(42), b(42);
  a.Next();
  EXPECT_EQ(b.Next(), first[0]);
  EXPECT_EQ(a.Next(), first[1]);
}

}  // namespace
}  // namespace vm
