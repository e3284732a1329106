#include <gtest/gtest.h>

#include "platform/window_geometry.h"
#include "tests/platform/fake_system.h"

namespace vm {
namespace {

using test::FakeSystemTest;

TEST_F(FakeSystemTest, TopLevelAncestorFollowsTheParentChain) {
  const WindowHandle top = AddTop("Chrome_WidgetWin_1", "Pogo");
  const WindowHandle child = AddChild(top, "Frame", "");
  const WindowHandle grandchild = AddChild(child, "Chrome_RenderWidgetHostHWND", "");
  FakeWindow under_desktop;
  under_desktop.parent = FakePlatform::kDesktop;
  const WindowHandle reports_desktop = fake.AddWindow(under_desktop);

  const struct {
    WindowHandle window;
    WindowHandle ancestor;
  } cases[] = {
      {0, 0},
      {top, top},
      {child, top},
      {grandchild, top},
      {reports_desktop, reports_desktop},  // the chain stops before the desktop
      {0x9999, 0x9999},                    // a window without a parent is its own answer
  };
  for (const auto& c : cases) EXPECT_EQ(TopLevelAncestor(fake, c.window), c.ancestor) << c.window;
}

TEST(RectHelpers, CentreRoundsTheHalvesTowardZero) {
  const struct {
    Rect rect;
    Point centre;
  } cases[] = {
      {{10, 10, 20, 20}, {15, 15}}, {{10, 10, 21, 21}, {16, 16}}, {{0, 0, 0, 0}, {0, 0}},
      {{-5, -5, -4, -4}, {-4, -4}}, {{-10, 3, 10, 4}, {0, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(RectCenter(c.rect), c.centre);
}

}  // namespace
}  // namespace vm
