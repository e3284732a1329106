#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/mouse_input.h"
#include "platform/random.h"
#include "tests/platform/fake_system.h"

namespace vm {
namespace {

using test::FakeSystemTest;

constexpr uint32_t kMoveAbsolute = kMouseEventMove | kMouseEventAbsolute;

TEST_F(FakeSystemTest, MoveCursorToNormalisesOverThePrimaryScreen) {
  const struct {
    Point screen;
    Point to;
    MouseEvent sent;
  } cases[] = {
      {{1920, 1080}, {0, 0}, {0, 0, 0, kMoveAbsolute}},
      {{1920, 1080}, {960, 540}, {32784, 32797, 0, kMoveAbsolute}},
      {{1920, 1080}, {1919, 1079}, {65535, 65535, 0, kMoveAbsolute}},
      {{1680, 1050}, {1679, 1049}, {65534, 65535, 0, kMoveAbsolute}},
      {{1680, 1050}, {0, 525}, {0, 32798, 0, kMoveAbsolute}},
      {{900, 700}, {899, 699}, {65534, 65535, 0, kMoveAbsolute}},
      {{900, 700}, {0, 350}, {0, 32814, 0, kMoveAbsolute}},
      // Off the primary screen the values leave the range, as the system expects.
      {{1920, 1080}, {-10, 2000}, {-341, 121473, 0, kMoveAbsolute}},
      // A screen of one pixel (or none reported) cannot be divided.
      {{1, 1}, {0, 0}, {0, 0, 0, kMoveAbsolute}},
      {{0, 0}, {5, 5}, {0, 0, 0, kMoveAbsolute}},
  };
  for (const auto& c : cases) {
    fake.screen_size = c.screen;
    fake.inputs.clear();
    MoveCursorTo(c.to.x, c.to.y);
    ASSERT_EQ(fake.MouseEvents().size(), 1u);
    EXPECT_EQ(fake.MouseEvents()[0], c.sent) << c.to.x << "," << c.to.y;
  }
}

TEST(Normalise, HugeCoordinatesStayDefined) {
  EXPECT_EQ(NormaliseAbsolute(2000000000, 1920), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(NormaliseAbsolute(-2000000000, 1920), -std::numeric_limits<int32_t>::max());
}

// The three draws a click makes, replayed from the seed.
struct Draws {
  int32_t x, y, hold;
};
Draws Replay(uint32_t seed) {
  SeedRandom(seed);
  Draws d;
  d.x = NextRandom();
  d.y = NextRandom();
  d.hold = NextRandom();
  SeedRandom(seed);
  return d;
}

struct ClickCase {
  const char* name;
  bool swapped;
  bool restore;
  uint32_t after, before, hold;
  Rect rect;
};

TEST_F(FakeSystemTest, ClickSendsMoveDownUpAndReturnsInOrder) {
  const Rect window_rect{100, 50, 900, 650};
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo", window_rect);
  const ClickCase cases[] = {
      {"as the play actions click", false, true, 20, 0, 8, {10, 20, 30, 40}},
      {"swapped buttons", true, true, 20, 0, 8, {10, 20, 30, 40}},
      {"pointer left on the target", false, false, 20, 0, 8, {300, 200, 420, 260}},
      {"delay before and long hold", false, true, 7, 15, 100, {0, 0, 800, 600}},
  };
  uint32_t seed = 11;
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake.inputs.clear();
    fake.sleeps.clear();
    fake.buttons_swapped = c.swapped;
    fake.cursor = {5, 6};
    fake.tick = 1000;
    const Draws d = Replay(seed++);
    const int32_t x = c.rect.left + d.x % (c.rect.right - c.rect.left);
    const int32_t y = c.rect.top + d.y % (c.rect.bottom - c.rect.top);
    const uint32_t held = c.hold + static_cast<uint32_t>(d.hold % 8);
    const uint32_t down = c.swapped ? kMouseEventRightDown : kMouseEventLeftDown;
    const uint32_t up = c.swapped ? kMouseEventRightUp : kMouseEventLeftUp;

    ASSERT_TRUE(ClickInWindowRect(w, c.rect, c.restore, c.after, c.before, c.hold));

    const MouseEvent to_target{NormaliseAbsolute(window_rect.left + x, 1920),
                               NormaliseAbsolute(window_rect.top + y, 1080), 0, kMoveAbsolute};
    std::vector<std::pair<MouseEvent, uint32_t>> expected = {
        {to_target, 1000},
        {{0, 0, 0, down}, 1000 + c.before},
        {{0, 0, 0, up}, 1000 + c.before + held},
    };
    std::vector<uint32_t> sleeps = {c.before, held};
    if (c.restore) {
      expected.push_back(
          {{NormaliseAbsolute(5, 1920), NormaliseAbsolute(6, 1080), 0, kMoveAbsolute},
           1000 + c.before + held + c.after});
      sleeps.push_back(c.after);
    }
    std::vector<std::pair<MouseEvent, uint32_t>> got;
    for (const RecordedInput& in : fake.inputs) got.push_back({in.mouse, in.tick});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(fake.sleeps, sleeps);
    EXPECT_FALSE(fake.left_down || fake.right_down);
    // The system maps the normalised point back; it may land one column or row short.
    const Point rest = c.restore ? Point{5, 6} : Point{window_rect.left + x, window_rect.top + y};
    EXPECT_NEAR(fake.cursor.x, rest.x, 1);
    EXPECT_NEAR(fake.cursor.y, rest.y, 1);
  }
}

TEST_F(FakeSystemTest, ClickPointsCoverTheRectangleWithoutItsLastColumnAndRow) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo", {0, 0, 1000, 800});
  fake.screen_size = {1000, 800};
  std::set<int32_t> columns, rows;
  for (uint32_t seed = 0; seed < 200; ++seed) {
    SeedRandom(seed);
    fake.inputs.clear();
    ClickInWindowRect(w, {10, 20, 14, 22}, false, 0, 0, 0);
    // On this screen every normalised column and row maps back exactly.
    columns.insert(fake.cursor.x);
    rows.insert(fake.cursor.y);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{10, 11, 12, 13}));
  EXPECT_EQ(rows, (std::set<int32_t>{20, 21}));

  columns.clear();
  for (uint32_t seed = 0; seed < 50; ++seed) {
    SeedRandom(seed);
    ClickInWindowRect(w, {10, 20, 11, 30}, false, 0, 0, 0);
    columns.insert(fake.cursor.x);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{10}));
}

TEST_F(FakeSystemTest, AClosedWindowGetsNothingButTheDrawsAreSpent) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.RemoveWindow(w);
  fake.cursor = {5, 6};
  const Draws d = Replay(3);
  EXPECT_FALSE(ClickInWindowRect(w, {10, 20, 30, 40}, true, 20, 0, 8));
  EXPECT_TRUE(fake.inputs.empty());
  EXPECT_TRUE(fake.sleeps.empty());
  EXPECT_EQ(fake.cursor, (Point{5, 6}));
  EXPECT_EQ(NextRandom(), d.hold);
}

TEST_F(FakeSystemTest, ARectangleWithoutInsideIsRefusedBeforeAnyDraw) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  const Draws d = Replay(4);
  EXPECT_FALSE(ClickInWindowRect(w, {10, 20, 10, 40}, true, 20, 0, 8));
  EXPECT_FALSE(ClickInWindowRect(w, {10, 20, 30, 20}, true, 20, 0, 8));
  EXPECT_FALSE(ClickInWindowRect(w, {30, 20, 10, 40}, true, 20, 0, 8));
  EXPECT_TRUE(fake.inputs.empty());
  EXPECT_EQ(NextRandom(), d.x);
}

TEST_F(FakeSystemTest, AnUnreadablePointerIsNotRestored) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.cursor_readable = false;
  ASSERT_TRUE(ClickInWindowRect(w, {10, 20, 30, 40}, true, 20, 0, 8));
  ASSERT_EQ(fake.MouseEvents().size(), 3u);
  EXPECT_EQ(fake.MouseEvents()[2].flags, kMouseEventLeftUp);
  EXPECT_EQ(fake.sleeps.back(), 20u);
}

TEST_F(FakeSystemTest, TheSleepsOfAClickDispatchNothing) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.PostEvent([] {});
  ASSERT_TRUE(ClickInWindowRect(w, {10, 20, 30, 40}, true, 20, 0, 8));
  EXPECT_EQ(fake.dispatched, 0);
  EXPECT_EQ(fake.PendingEvents(), 1u);
}

TEST_F(FakeSystemTest, PrimaryButtonFollowsTheSwap) {
  const struct {
    bool swapped, left, right, primary;
  } cases[] = {
      {false, false, false, false}, {false, true, false, true}, {false, false, true, false},
      {true, true, false, false},   {true, false, true, true},  {true, true, true, true},
  };
  for (const auto& c : cases) {
    fake.buttons_swapped = c.swapped;
    fake.left_down = c.left;
    fake.right_down = c.right;
    EXPECT_EQ(IsPrimaryButtonDown(), c.primary) << c.swapped << c.left << c.right;
  }
}

}  // namespace
}  // namespace vm
