#include <gtest/gtest.h>

#include "platform/window_capture.h"
#include "tests/platform/fake_system.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

using test::FakeSystemTest;

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

// The tests above every layer lean on the fake; these keep it honest.
class FakeSceneTest : public FakeSystemTest {
 protected:
  void SetUp() override {
    FakeSystemTest::SetUp();
    fake.desktop = test::RandomImage(1920, 1080, 5);
    back = AddWindow(0, {100, 100, 300, 300}, test::Filled(200, 200, kRed));
    child = AddWindow(back, {150, 150, 350, 200}, test::Filled(200, 50, kGreen));  // overhangs
    front = AddWindow(0, {250, 250, 400, 400}, test::Filled(150, 150, kBlue));
    fake.BringToTop(front);
  }
  WindowHandle AddWindow(WindowHandle parent, Rect rect, ImageBuffer picture) {
    FakeWindow w;
    w.parent = parent;
    w.class_name = "Scene";
    w.title = "Scene";
    w.rect = rect;
    w.picture = std::move(picture);
    return fake.AddWindow(std::move(w));
  }
  Colour ScreenAt(int32_t x, int32_t y) {
    ImageBuffer one;
    EXPECT_TRUE(fake.CaptureScreenRegion(FakePlatform::kDesktop, {x, y, x, y}, one));
    return one.PixelAt(0, 0);
  }
  WindowHandle back = 0, child = 0, front = 0;
};

TEST_F(FakeSceneTest, CapturesPaintWindowsInStackingOrder) {
  EXPECT_EQ(ScreenAt(99, 99), fake.desktop.PixelAt(99, 99));
  EXPECT_EQ(ScreenAt(100, 100), kRed);
  EXPECT_EQ(ScreenAt(299, 120), kRed);
  EXPECT_EQ(ScreenAt(300, 120), fake.desktop.PixelAt(300, 120));  // right edge exclusive
  EXPECT_EQ(ScreenAt(160, 160), kGreen);                          // child above its parent
  EXPECT_EQ(ScreenAt(320, 160), fake.desktop.PixelAt(320, 160));  // clipped to the parent
  EXPECT_EQ(ScreenAt(260, 260), kBlue);                           // the front window covers

  fake.BringToTop(back);
  EXPECT_EQ(ScreenAt(260, 260), kRed);
  fake.Window(back)->minimized = true;
  EXPECT_EQ(ScreenAt(160, 160), fake.desktop.PixelAt(160, 160));
  EXPECT_EQ(ScreenAt(260, 260), kBlue);
  fake.Window(front)->visible = false;
  EXPECT_EQ(ScreenAt(260, 260), fake.desktop.PixelAt(260, 260));
}

TEST_F(FakeSceneTest, CapturesAreInclusiveAndBlackOffTheScreen) {
  ImageBuffer out;
  EXPECT_TRUE(fake.CaptureScreenRegion(FakePlatform::kDesktop, {1910, 1070, 1929, 1089}, out));
  EXPECT_EQ(GetBitmapSize(out), (Point{20, 20}));
  EXPECT_EQ(out.PixelAt(9, 9), fake.desktop.PixelAt(1919, 1079));
  EXPECT_EQ(out.PixelAt(10, 10), 0u);
  // A window's own context counts from its corner.
  EXPECT_TRUE(fake.CaptureScreenRegion(front, {0, 0, 1, 1}, out));
  EXPECT_EQ(out.PixelAt(0, 0), kBlue);
  EXPECT_FALSE(fake.CaptureScreenRegion(0x9999, {0, 0, 1, 1}, out));
  EXPECT_EQ(GetBitmapSize(out), (Point{2, 2}));
}

TEST_F(FakeSceneTest, TheWindowCaptureSeesWhatCoversTheWindow) {
  ImageBuffer capture;
  Rect window_rect;
  ASSERT_TRUE(fake.GetWindowRect(back, window_rect));
  ASSERT_TRUE(CaptureScreenRegion(fake, fake.DesktopWindow(), window_rect, capture));
  EXPECT_EQ(GetBitmapSize(capture), (Point{201, 201}));
  EXPECT_EQ(capture.PixelAt(0, 0), kRed);
  EXPECT_EQ(capture.PixelAt(160, 160), kBlue);
}

TEST_F(FakeSceneTest, WindowFromPointTakesTheDeepestVisibleWindowInFront) {
  const struct {
    Point p;
    WindowHandle expected;
  } cases[] = {
      {{120, 120}, back},
      {{160, 160}, child},
      {{260, 260}, front},
      {{299, 299}, front},
      {{400, 400}, FakePlatform::kDesktop},
      {{1920, 5}, 0},
      {{320, 160}, FakePlatform::kDesktop},  // a child is clipped to its parent
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fake.WindowFromPoint(c.p), c.expected) << c.p.x << "," << c.p.y;
  }
  fake.Window(child)->visible = false;
  EXPECT_EQ(fake.WindowFromPoint({160, 160}), back);
  EXPECT_FALSE(fake.IsWindowVisible(child));
  fake.Window(child)->visible = true;
  fake.Window(back)->visible = false;
  EXPECT_FALSE(fake.IsWindowVisible(child));  // hidden with its parent
}

TEST_F(FakeSceneTest, ResizeIsRecordedAndKeepsCornerAndStacking) {
  int laid_out = 0;
  fake.on_resize = [&](WindowHandle) { ++laid_out; };
  ASSERT_TRUE(fake.ResizeWindow(back, 500, 400));
  Rect r;
  ASSERT_TRUE(fake.GetWindowRect(back, r));
  EXPECT_EQ(r, (Rect{100, 100, 600, 500}));
  ASSERT_TRUE(fake.GetClientAreaRect(back, r));
  EXPECT_EQ(r, (Rect{100, 100, 600, 500}));          // no frames on the fake
  EXPECT_EQ(fake.TopLevelWindows().front(), front);  // no z-order change
  ASSERT_TRUE(fake.GetWindowRect(child, r));
  EXPECT_EQ(r, (Rect{150, 150, 350, 200}));  // children stay

  EXPECT_FALSE(fake.ResizeWindow(0x9999, 1, 1));
  EXPECT_EQ(fake.resizes, (std::vector<RecordedResize>{{back, 500, 400}, {0x9999, 1, 1}}));
  EXPECT_EQ(laid_out, 1);
}

TEST_F(FakeSceneTest, ForegroundRemovalAndInputState) {
  EXPECT_TRUE(fake.SetForegroundWindow(child));
  EXPECT_EQ(fake.GetForegroundWindow(), child);
  EXPECT_EQ(fake.TopLevelWindows().front(), back);
  fake.foreground_locked = true;
  EXPECT_FALSE(fake.SetForegroundWindow(front));
  EXPECT_EQ(fake.GetForegroundWindow(), child);

  fake.RemoveWindow(back);
  EXPECT_FALSE(fake.IsWindow(back));
  EXPECT_FALSE(fake.IsWindow(child));
  EXPECT_EQ(fake.GetForegroundWindow(), 0u);
  EXPECT_EQ(fake.TopLevelWindows(), (std::vector<WindowHandle>{front}));

  // Synthetic presses change the button state; the pointer stays on the screen.
  fake.PressButton(MouseButton::kRight);
  EXPECT_TRUE(fake.IsMouseButtonDown(MouseButton::kRight));
  fake.ReleaseButton(MouseButton::kRight);
  EXPECT_FALSE(fake.IsMouseButtonDown(MouseButton::kRight));
  fake.MovePointer({2500, -100});
  EXPECT_EQ(fake.cursor, (Point{1919, 0}));
  fake.PressKey(Key::kControl);
  fake.ReleaseKey(Key::kControl);
  EXPECT_EQ(fake.KeyInputs(),
            (std::vector<KeyInput>{{Key::kControl, true}, {Key::kControl, false}}));
  using K = PointerInput::Kind;
  EXPECT_EQ(fake.PointerInputs(), (std::vector<PointerInput>{{K::kPress, {}, MouseButton::kRight},
                                                             {K::kRelease, {}, MouseButton::kRight},
                                                             {K::kMove, {2500, -100}}}));
}

}  // namespace
}  // namespace vm
