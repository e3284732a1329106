#include <gtest/gtest.h>

#include <vector>

#include "platform/message_pump.h"
#include "tests/platform/fake_system.h"

namespace vm {
namespace {

using test::FakeSystemTest;

TEST_F(FakeSystemTest, AWaitRunsEveryDueEventIncludingOnesPostedMeanwhile) {
  std::vector<int> ran;
  fake.PostEvent([&] {
    ran.push_back(1);
    fake.PostEvent([&] { ran.push_back(3); });
  });
  fake.PostEvent([&] { ran.push_back(2); });
  fake.PostEvent([&] { ran.push_back(9); }, 5);  // not due within the wait
  WaitPumping(fake, 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(fake.PendingEvents(), 1u);
  EXPECT_EQ(fake.sleeps, std::vector<uint32_t>{1});
}

TEST_F(FakeSystemTest, AWaitOfZeroReturnsAtOnce) {
  fake.PostEvent([] {});
  WaitPumping(fake, 0);
  EXPECT_EQ(fake.dispatched, 0);
  EXPECT_EQ(fake.tick, 0u);
  EXPECT_TRUE(fake.sleeps.empty());
}

TEST_F(FakeSystemTest, AWaitLastsItsTimeAndDispatchesWhatArrives) {
  const struct {
    const char* name;
    uint32_t start;
  } cases[] = {
      {"plain", 5000},
      {"across the wrap", 0xFFFFFF00u},
      {"from the last tick before the wrap", 0xFFFFFFFFu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.tick = c.start;
    fake.sleeps.clear();
    std::vector<uint32_t> ran_at;
    fake.PostEvent([&] { ran_at.push_back(fake.tick - c.start); }, 500);
    fake.PostEvent([&] { ran_at.push_back(fake.tick - c.start); }, 1000);
    WaitPumping(fake, 1000);
    EXPECT_EQ(fake.tick - c.start, 1000u);
    EXPECT_EQ(ran_at, (std::vector<uint32_t>{500}));
    EXPECT_EQ(fake.sleeps, std::vector<uint32_t>(1000, 1));
    // The one due at the end was left to the next pump; it runs before its vector goes.
    while (fake.DispatchNextEvent()) {
    }
  }
}

TEST_F(FakeSystemTest, WorkNestedInsideAWaitDoesNotShortenIt) {
  fake.tick = 0xFFFFFFF0u;
  int inner_waits = 0;
  fake.PostEvent(
      [&] {
        ++inner_waits;
        WaitPumping(fake, 300);  // a timer handler that waits in turn
      },
      10);
  WaitPumping(fake, 100);
  EXPECT_EQ(inner_waits, 1);
  // The inner wait ran from 10 to 310; the outer one then finished its 1 ms sleep.
  EXPECT_EQ(fake.tick - 0xFFFFFFF0u, 311u);
}

}  // namespace
}  // namespace vm
