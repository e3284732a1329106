// What the interface says in Windows terms, as the X backend passes it on.
#include <gtest/gtest.h>

#include "platform/mouse_input.h"
#include "platform/x11/windows_input_translation.h"

namespace vm::x11 {
namespace {

TEST(WindowsInputTranslation, VirtualKeysBecomeKeysyms) {
  const struct {
    uint16_t vk;
    unsigned long keysym;
  } cases[] = {{0x11, 0xffe3}, {0x30, '0'}, {0x39, '9'},    {0x41, 'a'},    {0x5A, 'z'},
               {0xBD, '-'},    {0xBB, '='}, {0x0D, 0xff0d}, {0x10, 0xffe1}, {0x07, 0}};
  for (const auto& c : cases) EXPECT_EQ(KeySymOfVirtualKey(c.vk), c.keysym) << c.vk;
}

TEST(WindowsInputTranslation, AbsoluteMovesLandOnTheNormalisedPixel) {
  const Point screen{1280, 1024};
  for (const Point p :
       {Point{0, 0}, Point{1279, 1023}, Point{640, 77}, Point{1, 1022}, Point{-200, 5}}) {
    const MouseEvent e{
        NormaliseVirtual(p.x, 0, screen.x), NormaliseVirtual(p.y, 0, screen.y), 0,
        kMouseEventMove | kMouseEventAbsolute | kMouseEventVirtualDesk | kMouseEventLeftDown};
    const auto steps = PointerSteps(e, screen);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], (PointerStep{PointerStep::Kind::kMoveTo, p}));
    EXPECT_EQ(steps[1], (PointerStep{PointerStep::Kind::kButton, {}, 1, true}));
  }
}

TEST(WindowsInputTranslation, RelativeMovesAndButtonsInOrder) {
  const auto steps = PointerSteps(
      {-3, 4, 0, kMouseEventMove | kMouseEventRightDown | kMouseEventRightUp}, {800, 600});
  const std::vector<PointerStep> expected{{PointerStep::Kind::kMoveBy, {-3, 4}},
                                          {PointerStep::Kind::kButton, {}, 3, true},
                                          {PointerStep::Kind::kButton, {}, 3, false}};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(PointerSteps({}, {800, 600}).empty());
}

TEST(WindowsInputTranslation, WindowPosFlagsSayWhatChanges) {
  const MoveResize both = MoveResizeOf(5, 6, 70, 80, kWindowPosNoZOrder);
  EXPECT_TRUE(both.move);
  EXPECT_TRUE(both.resize);
  EXPECT_EQ(both.size, (Point{70, 80}));
  EXPECT_FALSE(MoveResizeOf(0, 0, 1, 1, kWindowPosNoMove).move);
  EXPECT_FALSE(MoveResizeOf(0, 0, 1, 1, kWindowPosNoSize).resize);
}

}  // namespace
}  // namespace vm::x11
