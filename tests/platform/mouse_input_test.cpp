#include "platform/mouse_input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

TEST_F(FakeSystemTest, ClicksLandExactlyOnEveryMonitorAndComeBackExactly) {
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
      const Point back{desk.right - 2, desk.top + 1};
      ClickAtScreenPoint(fake, MouseButton::kLeft, p, &back, 0, 0);
      ASSERT_EQ(fake.PointerInputs().size(), 4u);
      EXPECT_EQ(fake.PointerInputs()[0], (PointerInput{Kind::kMove, p})) << p.x << "," << p.y;
      EXPECT_EQ(fake.cursor, back);
    }
  }
}

TEST_F(FakeSystemTest, ClickSendsMoveDownUpAndReturnsInOrder) {
  const struct {
    const char* name;
    MouseButton button;
    bool come_back;
    uint32_t after, hold;
  } cases[] = {
      {"as the play actions click", MouseButton::kLeft, true, 20, 8},
      {"swapped buttons", MouseButton::kRight, true, 20, 8},
      {"pointer left on the target", MouseButton::kLeft, false, 20, 8},
      {"long hold", MouseButton::kLeft, true, 7, 100},
  };
  const Point target{310, 245};
  const Point back{5, 6};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.inputs.clear();
    fake.sleeps.clear();
    fake.cursor = back;
    fake.tick = 1000;

    ClickAtScreenPoint(fake, c.button, target, c.come_back ? &back : nullptr, c.after, c.hold);

    std::vector<std::pair<PointerInput, uint32_t>> expected = {
        {{Kind::kMove, target}, 1000},
        {{Kind::kPress, {}, c.button}, 1000},
        {{Kind::kRelease, {}, c.button}, 1000 + c.hold},
    };
    std::vector<uint32_t> sleeps = {c.hold};
    if (c.come_back) {
      expected.push_back({{Kind::kMove, back}, 1000 + c.hold + c.after});
      sleeps.push_back(c.after);
    }
    std::vector<std::pair<PointerInput, uint32_t>> got;
    for (const RecordedInput& in : fake.inputs) got.push_back({in.pointer, in.tick});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(fake.sleeps, sleeps);
    EXPECT_FALSE(fake.left_down || fake.right_down);
    EXPECT_EQ(fake.cursor, c.come_back ? back : target);
  }
}

TEST_F(FakeSystemTest, TheSleepsOfAClickDispatchNothing) {
  fake.PostEvent([] {});
  const Point back{5, 6};
  ClickAtScreenPoint(fake, MouseButton::kLeft, {20, 30}, &back, 20, 8);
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
    EXPECT_EQ(PrimaryButton(fake), c.swapped ? MouseButton::kRight : MouseButton::kLeft);
    EXPECT_EQ(IsPrimaryButtonDown(fake), c.primary) << c.swapped << c.left << c.right;
  }
}

}  // namespace
}  // namespace vm
