#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/mouse_input.h"
#include "platform/random.h"
#include "tests/platform/fake_system.h"

namespace vm {
namespace {

using test::FakeSystemTest;

using Kind = PointerInput::Kind;

// Monitor layouts: the primary one alone, a second one left of it (negative x), one above it
// (negative y), and one right of it.
struct Layout {
  const char* name;
  Point primary;
  std::vector<Rect> others;
};
const Layout kLayouts[] = {
    {"primary alone", {1920, 1080}, {}},
    {"second monitor left", {1920, 1080}, {{-1280, 0, 0, 1024}}},
    {"second monitor above", {1600, 900}, {{0, -1050, 1680, 0}}},
    {"second monitor right", {1680, 1050}, {{1680, 0, 3600, 1200}}},
};

TEST_F(FakeSystemTest, PointerMovesLandExactlyOnEveryMonitor) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    fake.screen_size = layout.primary;
    fake.other_monitors = layout.others;
    const Rect desk = fake.VirtualDesktopBounds();
    const Point corners[] = {{desk.left, desk.top},
                             {desk.right - 1, desk.bottom - 1},
                             {0, 0},
                             {layout.primary.x - 1, layout.primary.y - 1},
                             {desk.left + 7, desk.bottom - 3}};
    for (const Point p : corners) {
      fake.inputs.clear();
      MoveCursorTo(p.x, p.y);
      EXPECT_EQ(fake.PointerInputs(), (std::vector<PointerInput>{{Kind::kMove, p}}));
      EXPECT_EQ(fake.cursor, p) << p.x << "," << p.y;
    }
  }
}

// The three draws a click makes, replayed from the seed.
struct Draws {
  int32_t x, y, hold;
};
Draws Replay(Random& random, uint32_t seed) {
  random.Seed(seed);
  Draws d;
  d.x = random.Next();
  d.y = random.Next();
  d.hold = random.Next();
  random.Seed(seed);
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
  fake.foreground = w;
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
    const Draws d = Replay(random, seed++);
    const int32_t x = c.rect.left + d.x % (c.rect.right - c.rect.left);
    const int32_t y = c.rect.top + d.y % (c.rect.bottom - c.rect.top);
    const uint32_t held = c.hold + static_cast<uint32_t>(d.hold % 8);
    const MouseButton button = c.swapped ? MouseButton::kRight : MouseButton::kLeft;

    ASSERT_TRUE(ClickInWindowRect(random, w, c.rect, c.restore, c.after, c.before, c.hold));

    const PointerInput to_target{Kind::kMove, {window_rect.left + x, window_rect.top + y}};
    std::vector<std::pair<PointerInput, uint32_t>> expected = {
        {to_target, 1000},
        {{Kind::kPress, {}, button}, 1000 + c.before},
        {{Kind::kRelease, {}, button}, 1000 + c.before + held},
    };
    std::vector<uint32_t> sleeps = {c.before, held};
    if (c.restore) {
      expected.push_back({{Kind::kMove, {5, 6}}, 1000 + c.before + held + c.after});
      sleeps.push_back(c.after);
    }
    std::vector<std::pair<PointerInput, uint32_t>> got;
    for (const RecordedInput& in : fake.inputs) got.push_back({in.pointer, in.tick});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(fake.sleeps, sleeps);
    EXPECT_FALSE(fake.left_down || fake.right_down);
    const Point rest = c.restore ? Point{5, 6} : Point{window_rect.left + x, window_rect.top + y};
    EXPECT_EQ(fake.cursor, rest);
  }
}

TEST_F(FakeSystemTest, ClickPointsCoverTheRectangleWithoutItsLastColumnAndRow) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo", {0, 0, 1000, 800});
  fake.foreground = w;
  fake.screen_size = {1000, 800};
  std::set<int32_t> columns, rows;
  for (uint32_t seed = 0; seed < 200; ++seed) {
    random.Seed(seed);
    fake.inputs.clear();
    ClickInWindowRect(random, w, {10, 20, 14, 22}, false, 0, 0, 0);
    columns.insert(fake.cursor.x);
    rows.insert(fake.cursor.y);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{10, 11, 12, 13}));
  EXPECT_EQ(rows, (std::set<int32_t>{20, 21}));

  columns.clear();
  for (uint32_t seed = 0; seed < 50; ++seed) {
    random.Seed(seed);
    ClickInWindowRect(random, w, {10, 20, 11, 30}, false, 0, 0, 0);
    columns.insert(fake.cursor.x);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{10}));
}

TEST_F(FakeSystemTest, AClosedWindowGetsNothingButTheDrawsAreSpent) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.RemoveWindow(w);
  fake.cursor = {5, 6};
  const Draws d = Replay(random, 3);
  EXPECT_FALSE(ClickInWindowRect(random, w, {10, 20, 30, 40}, true, 20, 0, 8));
  EXPECT_TRUE(fake.inputs.empty());
  EXPECT_TRUE(fake.sleeps.empty());
  EXPECT_EQ(fake.cursor, (Point{5, 6}));
  EXPECT_EQ(random.Next(), d.hold);
}

TEST_F(FakeSystemTest, ARectangleWithoutInsideIsRefusedBeforeAnyDraw) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  const Draws d = Replay(random, 4);
  EXPECT_FALSE(ClickInWindowRect(random, w, {10, 20, 10, 40}, true, 20, 0, 8));
  EXPECT_FALSE(ClickInWindowRect(random, w, {10, 20, 30, 20}, true, 20, 0, 8));
  EXPECT_FALSE(ClickInWindowRect(random, w, {30, 20, 10, 40}, true, 20, 0, 8));
  EXPECT_TRUE(fake.inputs.empty());
  EXPECT_EQ(random.Next(), d.x);
}

TEST_F(FakeSystemTest, AnUnreadablePointerIsNotRestored) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.foreground = w;
  fake.cursor_readable = false;
  ASSERT_TRUE(ClickInWindowRect(random, w, {10, 20, 30, 40}, true, 20, 0, 8));
  ASSERT_EQ(fake.PointerInputs().size(), 3u);
  EXPECT_EQ(fake.PointerInputs()[2], (PointerInput{Kind::kRelease, {}, MouseButton::kLeft}));
  EXPECT_EQ(fake.sleeps.back(), 20u);
}

TEST_F(FakeSystemTest, TheSleepsOfAClickDispatchNothing) {
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo");
  fake.foreground = w;
  fake.PostEvent([] {});
  ASSERT_TRUE(ClickInWindowRect(random, w, {10, 20, 30, 40}, true, 20, 0, 8));
  EXPECT_EQ(fake.dispatched, 0);
  EXPECT_EQ(fake.PendingEvents(), 1u);
}

TEST_F(FakeSystemTest, ClicksGoOnlyToTheWindowInFrontAndUncoveredAtThePoint) {
  // The game window with its page child; the click rectangle is page area at (20..40, 100..120).
  const Rect game_rect{100, 50, 964, 739};
  const Rect target{20, 100, 40, 120};
  const Rect target_on_screen{120, 150, 140, 170};
  const struct {
    const char* name;
    bool game_in_front;
    Rect cover;           // a topmost window of another program; empty for none
    bool cover_is_child;  // the covering window is the game's own child instead
    ClickRefusal refusal;
  } cases[] = {
      {"nothing over the game", true, {}, false, ClickRefusal::kNone},
      {"another program in front", false, {}, false, ClickRefusal::kNotInFront},
      {"a topmost window over the point", true, target_on_screen, false, ClickRefusal::kCovered},
      {"a topmost window beside the point", true, {600, 400, 900, 600}, false, ClickRefusal::kNone},
      {"the game's own child at the point", true, target_on_screen, true, ClickRefusal::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform desk;
    SetPlatform(&desk);
    desk.cursor = {5, 6};
    WindowHandle cover = 0;
    if (c.cover.right > 0 && !c.cover_is_child) {
      cover =
          desk.AddWindow({0, "#32770", "Verimind 1.0 - Pogo version", c.cover, true, false, {}});
    }
    const WindowHandle game =
        desk.AddWindow({0, "Chrome_WidgetWin_1", "Pogo - Chromium", game_rect, true, false, {}});
    desk.AddWindow(
        {game, "Chrome_RenderWidgetHostHWND", "", {108, 130, 956, 730}, true, false, {}});
    if (c.cover_is_child) {
      desk.AddWindow({game, "Chrome_WidgetWin_2", "popup", c.cover, true, false, {}});
    }
    desk.foreground = c.game_in_front ? game : cover;
    ClickRefusal refusal = ClickRefusal::kNoWindow;
    const bool clicked = ClickInWindowRect(random, game, target, true, 20, 0, 8, &refusal);
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(clicked, c.refusal == ClickRefusal::kNone);
    EXPECT_EQ(desk.PointerInputs().size(), clicked ? 4u : 0u);
    EXPECT_EQ(desk.cursor, (Point{5, 6}));
  }
  SetPlatform(&fake);
}

TEST_F(FakeSystemTest, AClickOnAMonitorLeftOfThePrimaryLandsAndReturnsExactly) {
  fake.other_monitors = {{-1280, 0, 0, 1024}};
  const Rect window_rect{-1200, 40, -336, 729};
  const WindowHandle w = AddTop("Chrome_WidgetWin_1", "Pogo", window_rect);
  fake.foreground = w;
  fake.cursor = {1500, 700};
  const Draws d = Replay(random, 21);
  const Rect rect{400, 300, 420, 310};
  ASSERT_TRUE(ClickInWindowRect(random, w, rect, true, 20, 0, 8));
  const Point expected{window_rect.left + rect.left + d.x % 20,
                       window_rect.top + rect.top + d.y % 10};
  // The pointer at the press is where the move put it.
  EXPECT_EQ(fake.PointerInputs()[0], (PointerInput{Kind::kMove, expected}));
  EXPECT_EQ(fake.cursor, (Point{1500, 700}));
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
    EXPECT_EQ(IsPrimaryButtonDown(fake), c.primary) << c.swapped << c.left << c.right;
  }
}

}  // namespace
}  // namespace vm
