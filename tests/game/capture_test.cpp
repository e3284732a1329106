#include <gtest/gtest.h>

#include "image/pixel_tests.h"
#include "platform/fake_platform.h"
#include "platform/window_capture.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

// A screen of random pixels; a capture fails while `refuse` is set.
class ScreenOnly : public FakePlatform {
 public:
  ImageBuffer screen = test::RandomImage(1000, 700, 7);
  bool refuse = false;

  bool CaptureScreenRegion(WindowHandle, const Rect& rect, ImageBuffer& out) override {
    if (refuse) return false;
    return CropBitmap(screen, rect, out);
  }
};

// The tracker captures a window's rectangle (right and bottom exclusive) as an inclusive one.
TEST(WindowCapture, AWindowRectangleGivesOneColumnAndRowMore) {
  ScreenOnly platform;
  ImageBuffer capture;
  ASSERT_TRUE(
      CaptureScreenRegion(platform, platform.DesktopWindow(), {100, 50, 900, 650}, capture));
  EXPECT_EQ(GetBitmapSize(capture), (Point{801, 601}));
  EXPECT_EQ(capture.PixelAt(0, 0), platform.screen.PixelAt(100, 50));
  EXPECT_EQ(capture.PixelAt(800, 600), platform.screen.PixelAt(900, 650));
}

TEST(WindowCapture, AFailedCaptureIsBlackOfTheAskedSize) {
  ScreenOnly platform;
  ImageBuffer capture;
  platform.refuse = true;
  for (const Rect rect : {Rect{0, 0, 19, 19}, Rect{0, 0, 9, 9}}) {
    EXPECT_FALSE(CaptureScreenRegion(platform, platform.DesktopWindow(), rect, capture));
    ASSERT_EQ(GetBitmapSize(capture), (Point{RectWidth(rect), RectHeight(rect)}));
    // Tests on it see black and find nothing.
    EXPECT_EQ(CountColourPixels(capture, 0x000000, rect, 0), RectWidth(rect) * RectHeight(rect));
  }
}

}  // namespace
}  // namespace vm
