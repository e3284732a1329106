#include "image/pixel_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "image/image_file.h"
#include "image/pixel_view.h"
#include "image/templates.h"
#include "tests/support/process_temp.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

// The search exactly as written down: pixel by pixel, counter, abandon past the allowance.
bool ReferenceSearch(const ImageBuffer& hay, const ImageBuffer& tpl, int32_t percent,
                     int32_t tolerance, Point& top_left) {
  const int32_t allowed = TemplateAllowance(percent, tpl.Width(), tpl.Height());
  for (int32_t y = 0; y + tpl.Height() <= hay.Height(); ++y) {
    for (int32_t x = 0; x + tpl.Width() <= hay.Width(); ++x) {
      int32_t counter = 0;
      bool abandoned = false;
      for (int32_t r = 0; r < tpl.Height() && !abandoned; ++r) {
        for (int32_t i = 0; i < tpl.Width() && !abandoned; ++i) {
          const Colour t = tpl.PixelAt(i, r);
          const uint8_t* p = hay.RowFromTop(y + r) + 3 * (x + i);
          if (!ColourMatches(p, t, tolerance)) abandoned = ++counter > allowed;
        }
      }
      if (!abandoned) {
        top_left = {x, y};
        return true;
      }
    }
  }
  return false;
}

class PixelTests : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = vm::test::ProcessTempFolder() / "verimind_templates";
    std::filesystem::create_directories(folder_);
    pictures_.UseFolder(folder_.string());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void AddTemplate(uint16_t id, const ImageBuffer& picture) {
    ASSERT_TRUE(SaveBmpFile(picture, (folder_ / (std::to_string(id) + ".bmp")).string()));
    pictures_.UseFolder(folder_.string());  // forget decoded pictures
  }
  const ImageBuffer& Picture(uint16_t id) const { return pictures_.Picture(id); }
  std::filesystem::path folder_;
  TemplateCache pictures_;
  ImageBuffer capture;  // what a read's capture of the game window would hold
};

TEST_F(PixelTests, ColourCountToleranceIsInclusive) {
  capture = ImageBuffer(2, 2);
  capture.SetPixel(0, 0, MakeColour(255, 255, 255));
  capture.SetPixel(1, 0, MakeColour(230, 230, 230));
  capture.SetPixel(0, 1, MakeColour(220, 255, 255));
  capture.SetPixel(1, 1, MakeColour(255, 255, 219));
  EXPECT_EQ(CountColourPixels(capture, 0xFFFFFF, {0, 0, 1, 1}, 35), 3);
  EXPECT_EQ(CountColourPixels(capture, 0xFFFFFF, {0, 0, 1, 1}, 0), 1);
  EXPECT_EQ(CountColourPixels(capture, 0xFFFFFF, {0, 0, 1, 1}, -1), 0);
}

TEST_F(PixelTests, ColourCountAgreesWithAPlainWalkOnAnyRectangle) {
  // Few distinct values so that many pixels sit near the colour; odd widths hit every tail.
  std::mt19937 rng(11);
  ImageBuffer image(101, 37);
  for (int32_t y = 0; y < 37; ++y) {
    for (int32_t x = 0; x < 101; ++x) {
      image.SetPixel(
          x, y,
          MakeColour(static_cast<uint8_t>(rng() % 4 * 40), static_cast<uint8_t>(rng() % 4 * 40),
                     static_cast<uint8_t>(rng() % 4 * 40)));
    }
  }
  capture = image;
  for (int trial = 0; trial < 600; ++trial) {
    UseSimdLevel(static_cast<SimdLevel>(trial % 3));
    const int32_t l = static_cast<int32_t>(rng() % 120) - 10,
                  t = static_cast<int32_t>(rng() % 50) - 10;
    const Rect r{l, t, l + static_cast<int32_t>(rng() % 60), t + static_cast<int32_t>(rng() % 20)};
    const Colour c = MakeColour(static_cast<uint8_t>(rng() % 4 * 40), 40, 80);
    const int32_t tol = static_cast<int32_t>(rng() % 60);
    int32_t expected = 0;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
      for (int32_t x = r.left; x <= r.right; ++x) {
        const Colour p = image.PixelAt(x, y);  // black outside the capture
        const uint8_t bgr[3] = {BlueOf(p), GreenOf(p), RedOf(p)};
        expected += ColourMatches(bgr, c, tol) ? 1 : 0;
      }
    }
    ASSERT_EQ(CountColourPixels(capture, c, r, tol), expected) << trial;
  }
  UseSimdLevel(SimdLevel::kBest);
}

TEST(TemplateAllowance, ComputedInFloat) {
  EXPECT_EQ(TemplateAllowance(20, 85, 8), 136);
  EXPECT_EQ(TemplateAllowance(20, 23, 23), 105);
  EXPECT_EQ(TemplateAllowance(10, 19, 19), 36);
  EXPECT_EQ(TemplateAllowance(15, 23, 23), 79);
  EXPECT_EQ(TemplateAllowance(0, 23, 23), 0);
}

TEST_F(PixelTests, TopmostOccurrenceWinsAndTheCentreIsReported) {
  const ImageBuffer tpl = test::RandomImage(23, 23, 5);
  AddTemplate(900, tpl);
  capture = test::Filled(300, 300, 0x101010);
  // Rectangle (100, 200, 160, 260): occurrences at (40, 5) and (3, 9) of it.
  test::Paste(capture, tpl, 100 + 3, 200 + 9);
  test::Paste(capture, tpl, 100 + 40, 200 + 5);
  Point out{-7, -7};
  ASSERT_TRUE(FindTemplateApprox(capture, Picture(900), {100, 200, 180, 260}, out, 0, 0));
  EXPECT_EQ(out, (Point{100 + 40 + 11, 200 + 5 + 11}));

  capture = test::Filled(300, 300, 0x101010);
  test::Paste(capture, tpl, 100, 200);
  ASSERT_TRUE(FindTemplateApprox(capture, Picture(900), {100, 200, 160, 260}, out, 0, 0));
  EXPECT_EQ(out, (Point{111, 211}));
}

TEST_F(PixelTests, AllowanceBoundaryAndTolerance) {
  const ImageBuffer tpl = test::Filled(23, 23, MakeColour(200, 200, 200));
  AddTemplate(901, tpl);
  for (int bad : {105, 106}) {
    capture = test::Filled(40, 40, 0);
    test::Paste(capture, tpl, 5, 5);
    for (int i = 0; i < bad; ++i) capture.SetPixel(5 + i % 23, 5 + i / 23, 0);
    Point out{-1, -1};
    EXPECT_EQ(FindTemplateApprox(capture, Picture(901), {5, 5, 27, 27}, out, 20, 0), bad == 105)
        << bad;
  }
  // Every channel 35 away: a match only with the tolerance.
  capture = test::Filled(23, 23, MakeColour(235, 165, 235));
  Point out{-1, -1};
  EXPECT_FALSE(FindTemplateApprox(capture, Picture(901), {0, 0, 22, 22}, out, 0, 0));
  EXPECT_TRUE(FindTemplateApprox(capture, Picture(901), {0, 0, 22, 22}, out, 0, 35));
}

// A cache keeps the pictures of its own folder: another over the built-in pictures never sees
// them, and it reads the folder again only when told.
TEST_F(PixelTests, EachCacheKeepsThePicturesOfItsOwnFolder) {
  const TemplateCache built_in;
  ASSERT_FALSE(built_in.Picture(177).Empty());
  const ImageBuffer own = test::RandomImage(19, 19, 7);
  AddTemplate(177, own);
  EXPECT_TRUE(SamePixels(Picture(177), own));
  EXPECT_TRUE(SamePixels(built_in.Picture(177), LoadPicture(177, "")));
  EXPECT_FALSE(SamePixels(built_in.Picture(177), own));
  std::filesystem::remove(folder_ / "177.bmp");
  EXPECT_TRUE(SamePixels(Picture(177), own));
  pictures_.UseFolder(folder_.string());
  EXPECT_TRUE(SamePixels(Picture(177), built_in.Picture(177)));
}

TEST_F(PixelTests, FailedSearchesLeaveThePointAlone) {
  AddTemplate(902, test::RandomImage(19, 19, 6));
  capture = test::RandomImage(100, 100, 8);
  const Point before{-5, 9};
  Point out = before;
  EXPECT_FALSE(
      FindTemplateApprox(capture, Picture(902), {0, 0, 17, 99}, out, 100, 0));  // narrower than it
  EXPECT_FALSE(FindTemplateApprox(capture, Picture(902), {0, 0, 99, 99}, out, 10, 0));  // not there
  EXPECT_FALSE(
      FindTemplateApprox(capture, Picture(903), {0, 0, 99, 99}, out, 100, 0));  // no such picture
  EXPECT_FALSE(FindTemplateApprox(capture, Picture(902), {-500, -500, -400, -400}, out, 10, 0));
  EXPECT_EQ(out, before);
}

TEST_F(PixelTests, SearchAgreesWithThePlainAlgorithm) {
  std::mt19937 rng(21);
  for (int trial = 0; trial < 360; ++trial) {
    UseSimdLevel(static_cast<SimdLevel>(trial % 3));
    // Two-valued pictures make near misses common, so allowances really decide.
    auto two_tone = [&](int32_t w, int32_t h) {
      ImageBuffer img(w, h);
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) img.SetPixel(x, y, rng() % 3 ? 0x202020 : 0xC0C0C0);
      }
      return img;
    };
    const ImageBuffer tpl =
        two_tone(1 + static_cast<int32_t>(rng() % 9), 1 + static_cast<int32_t>(rng() % 6));
    const ImageBuffer hay =
        two_tone(10 + static_cast<int32_t>(rng() % 30), 8 + static_cast<int32_t>(rng() % 12));
    const int32_t percent = static_cast<int32_t>(rng() % 40);
    const int32_t tolerance = static_cast<int32_t>(rng() % 3) * 90;
    Point want{-1, -1}, got{-1, -1};
    const bool expected = ReferenceSearch(hay, tpl, percent, tolerance, want);
    ASSERT_EQ(FindTemplateIn(hay, tpl, percent, tolerance, got), expected) << trial;
    if (expected) {
      ASSERT_EQ(got, want) << trial;
    }
  }
  UseSimdLevel(SimdLevel::kBest);
}

TEST(IsolateColour, TwoColoursOutAndAliasingAllowed) {
  ImageBuffer image(2, 1);
  image.SetPixel(0, 0, MakeColour(180, 200, 255));
  image.SetPixel(1, 0, MakeColour(179, 255, 255));
  EXPECT_TRUE(IsolateColour(image, 0xFFFFFF, 0, image, 75));
  EXPECT_EQ(image.PixelAt(0, 0), 0xFFFFFFu);
  EXPECT_EQ(image.PixelAt(1, 0), 0u);

  ImageBuffer out;
  const ImageBuffer dark = test::Filled(3, 3, 0x101010);
  EXPECT_FALSE(IsolateColour(dark, 0xFFFFFF, 0x00FF00, out, 75));
  EXPECT_EQ(out.PixelAt(2, 2), 0x00FF00u);
  EXPECT_EQ(dark.PixelAt(2, 2), 0x101010u);  // the source is untouched
  EXPECT_FALSE(IsolateColour(ImageBuffer(), 0xFFFFFF, 0, out, 75));
  EXPECT_TRUE(out.Empty());
}

}  // namespace
}  // namespace vm
