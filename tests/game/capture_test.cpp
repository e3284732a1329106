#include <gtest/gtest.h>

#include "game/captured_window.h"
#include "image/pixel_tests.h"
#include "platform/fake_platform.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

// A screen of random pixels with one window on it.
class ScreenOnly : public FakePlatform {
 public:
  ImageBuffer screen = test::RandomImage(1000, 700, 7);
  Rect window_rect{100, 50, 900, 650};  // right and bottom exclusive
  int screen_reads = 0;

  WindowHandle DesktopWindow() override { return 1; }
  bool GetWindowRect(WindowHandle window, Rect& out) override {
    if (window != 42) return false;
    out = window_rect;
    return true;
  }
  bool CaptureScreenRegion(WindowHandle, const Rect& rect, ImageBuffer& out) override {
    ++screen_reads;
    return CropBitmap(screen, rect, out);
  }
};

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPlatform(&platform_); }
  void TearDown() override {
    SetPlatform(nullptr);
    WindowCapture.Clear();
  }
  ScreenOnly platform_;
};

TEST_F(CaptureTest, WindowCaptureIsOnePixelLargerThanTheWindow) {
  ASSERT_TRUE(TakeWindowCapture(42, WindowCapture));
  EXPECT_EQ(GetBitmapSize(WindowCapture), (Point{801, 601}));
  EXPECT_EQ(WindowCapture.PixelAt(0, 0), platform_.screen.PixelAt(100, 50));
  EXPECT_EQ(WindowCapture.PixelAt(800, 600), platform_.screen.PixelAt(900, 650));
}

TEST_F(CaptureTest, OtherWindowsCropTheCaptureAndTheDesktopReadsTheScreen) {
  ASSERT_TRUE(TakeWindowCapture(42, WindowCapture));
  const int reads = platform_.screen_reads;
  ImageBuffer out;
  ASSERT_TRUE(CaptureRegion(42, {10, 20, 10, 20}, out));
  EXPECT_EQ(GetBitmapSize(out), (Point{1, 1}));
  EXPECT_EQ(out.PixelAt(0, 0), WindowCapture.PixelAt(10, 20));
  // Any non-desktop handle reads the capture, whichever window it was taken of.
  ASSERT_TRUE(CaptureRegion(7, {10, 20, 10, 20}, out));
  EXPECT_EQ(out.PixelAt(0, 0), WindowCapture.PixelAt(10, 20));
  EXPECT_EQ(platform_.screen_reads, reads);

  ASSERT_TRUE(CaptureRegion(1, {10, 20, 10, 20}, out));
  EXPECT_EQ(out.PixelAt(0, 0), platform_.screen.PixelAt(10, 20));
  EXPECT_EQ(platform_.screen_reads, reads + 1);
}

TEST_F(CaptureTest, AFailedCaptureLeavesAnEmptySlot) {
  ASSERT_TRUE(TakeWindowCapture(42, WindowCapture));
  EXPECT_FALSE(TakeWindowCapture(5, WindowCapture));  // no such window
  EXPECT_TRUE(WindowCapture.Empty());
  // Tests on an empty capture see black and find nothing.
  EXPECT_EQ(CountColourPixels(WindowCapture, 0xFFFFFF, {0, 0, 9, 9}, 35), 0);
  SetPlatform(nullptr);
  EXPECT_FALSE(TakeWindowCapture(42, WindowCapture));
}

}  // namespace
}  // namespace vm
