#include <gtest/gtest.h>

#include "image/pixel_tests.h"
#include "platform/fake_platform.h"
#include "platform/window_capture.h"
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
  void TearDown() override { SetPlatform(nullptr); }
  ImageBuffer& Capture() { return capture_; }

  ScreenOnly platform_;
  ImageBuffer capture_;
};

TEST_F(CaptureTest, WindowCaptureIsOnePixelLargerThanTheWindow) {
  ASSERT_TRUE(TakeWindowCapture(42, Capture()));
  EXPECT_EQ(GetBitmapSize(Capture()), (Point{801, 601}));
  EXPECT_EQ(Capture().PixelAt(0, 0), platform_.screen.PixelAt(100, 50));
  EXPECT_EQ(Capture().PixelAt(800, 600), platform_.screen.PixelAt(900, 650));
}

TEST_F(CaptureTest, AFailedCaptureLeavesAnEmptySlot) {
  ASSERT_TRUE(TakeWindowCapture(42, Capture()));
  EXPECT_FALSE(TakeWindowCapture(5, Capture()));  // no such window
  EXPECT_TRUE(Capture().Empty());
  // Tests on an empty capture see black and find nothing.
  EXPECT_EQ(CountColourPixels(Capture(), 0xFFFFFF, {0, 0, 9, 9}, 35), 0);
  SetPlatform(nullptr);
  EXPECT_FALSE(TakeWindowCapture(42, Capture()));
}

}  // namespace
}  // namespace vm
