#include "ui/hint_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/test_images.h"

namespace vm {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kRed = MakeColour(220, 0, 0);
constexpr Colour kGold = MakeColour(200, 160, 40);

// A skin whose every pixel says where it is, so a wrong offset shows.
ImageBuffer CoordinateSkin() {
  ImageBuffer skin(227, 328);
  for (int32_t y = 0; y < skin.Height(); ++y) {
    for (int32_t x = 0; x < skin.Width(); ++x) {
      skin.SetPixel(x, y, MakeColour(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7));
    }
  }
  return skin;
}

// Red with a white top-left corner pixel (transparent).
ImageBuffer Arrow() {
  ImageBuffer arrow = test::Filled(23, 23, kRed);
  arrow.SetPixel(0, 0, kWhite);
  return arrow;
}

// Gold with a white first column.
ImageBuffer ButtonPicture() {
  ImageBuffer picture = test::Filled(106, 33, kGold);
  for (int32_t y = 0; y < 33; ++y) picture.SetPixel(0, y, kWhite);
  return picture;
}

class HintPictureTest : public ::testing::Test {
 protected:
  HintSources Sources() { return {skin, {8, 11}, arrow, buttons, answer, answer_area}; }
  ImageBuffer PaintNow(bool always_hint = true) {
    return hint.Paint(220, 180, Sources(), always_hint);
  }
  Colour SkinAt(int32_t x, int32_t y) const { return skin.PixelAt(x + 8, y + 11); }

  ImageBuffer skin = CoordinateSkin();
  ImageBuffer arrow = Arrow();
  std::array<ImageBuffer, 15> buttons{};
  ImageBuffer answer;
  Rect answer_area{};
  HintPicture hint;
};

TEST_F(HintPictureTest, WithoutAStateOnlyTheSkinShows) {
  // The display at (8, 11) reaches one column past the 227-wide skin: the last one goes on.
  buttons[3] = ButtonPicture();
  const ImageBuffer out = PaintNow();
  ASSERT_EQ(GetBitmapSize(out), (Point{220, 180}));
  for (const Point p : {Point{0, 0}, Point{60, 80}, Point{218, 179}, Point{100, 50}}) {
    EXPECT_EQ(out.PixelAt(p.x, p.y), SkinAt(p.x, p.y)) << p.x << "," << p.y;
  }
  EXPECT_EQ(out.PixelAt(219, 0), skin.PixelAt(226, 11));
}

TEST_F(HintPictureTest, ButtonPictureAtItsPlaceWithWhiteTransparent) {
  buttons[0] = ButtonPicture();
  buttons[3] = ButtonPicture();
  struct Case {
    std::string state;
    Point at;
  } cases[] = {{"...X...........", {60, 80}}, {"X..X...........", {60, 60}}};
  for (const Case& c : cases) {
    hint.SetScreenState(c.state);
    const ImageBuffer out = PaintNow();
    EXPECT_EQ(out.PixelAt(c.at.x + 1, c.at.y), kGold) << c.state;
    EXPECT_EQ(out.PixelAt(c.at.x + 105, c.at.y + 32), kGold) << "the whole picture: " << c.state;
    EXPECT_EQ(out.PixelAt(c.at.x + 106, c.at.y), SkinAt(c.at.x + 106, c.at.y)) << c.state;
    EXPECT_EQ(out.PixelAt(c.at.x, c.at.y + 5), SkinAt(c.at.x, c.at.y + 5))
        << "white is transparent: " << c.state;
    EXPECT_EQ(out.PixelAt(c.at.x - 1, c.at.y), SkinAt(c.at.x - 1, c.at.y)) << c.state;
  }
}

TEST_F(HintPictureTest, AnswerAreaShrunkIntoTheThumbnail) {
  // 420 x 320 game pixels: the left half dark, the right half white.
  answer_area = {100, 100, 519, 419};
  answer = test::Filled(420, 320, MakeColour(40, 40, 40));
  for (int32_t y = 0; y < 320; ++y) {
    for (int32_t x = 210; x < 420; ++x) answer.SetPixel(x, y, kWhite);
  }
  hint.SetScreenState("...............");
  const ImageBuffer out = PaintNow();
  const Thumbnail t = AnswerThumbnail(answer_area);
  ASSERT_EQ(t.width, 210);
  ASSERT_EQ(t.height, 160);
  const Point origin = kThumbnailOrigin;
  EXPECT_EQ(out.PixelAt(origin.x, origin.y), MakeColour(40, 40, 40));
  EXPECT_EQ(out.PixelAt(origin.x + 104, origin.y + 159), MakeColour(40, 40, 40));
  EXPECT_EQ(out.PixelAt(origin.x + 105, origin.y), SkinAt(origin.x + 105, origin.y));
  EXPECT_EQ(out.PixelAt(origin.x, origin.y + 160), SkinAt(origin.x, origin.y + 160));
}

TEST_F(HintPictureTest, ArrowBlinksWhileHintsAreAlwaysOnAndGoesAway) {
  buttons[3] = ButtonPicture();
  hint.SetScreenState("...X...........");
  hint.SetTargets({3}, {-1, -1}, {});
  const Point tip{60 - kArrowHotSpot + 5, 80 - kArrowHotSpot + 5};
  std::vector<bool> shown;
  for (int paint = 0; paint < 10; ++paint) {
    shown.push_back(PaintNow(true).PixelAt(tip.x, tip.y) == kRed);
  }
  // Shown, hidden, shown, ... while the marker lasts, then never again.
  const std::vector<bool> expected{true,  false, true,  false, true,
                                   false, true,  false, false, false};
  EXPECT_EQ(shown, expected);
}

TEST_F(HintPictureTest, AskedForHintStaysUntilTheScreenChanges) {
  buttons[3] = ButtonPicture();
  hint.SetScreenState("...X...........");
  hint.SetTargets({3}, {-1, -1}, {});
  const Point tip{60 - kArrowHotSpot + 5, 80 - kArrowHotSpot + 5};
  const Point corner{60 - kArrowHotSpot, 80 - kArrowHotSpot};
  for (int paint = 0; paint < 8; ++paint) {
    const ImageBuffer out = PaintNow(false);
    EXPECT_EQ(out.PixelAt(tip.x, tip.y), kRed) << paint;
    EXPECT_NE(out.PixelAt(corner.x, corner.y), kRed) << "the arrow's white corner is see-through";
  }
  hint.SetScreenState("....X..........");
  EXPECT_NE(PaintNow(false).PixelAt(tip.x, tip.y), kRed);
}

TEST_F(HintPictureTest, AnswerMarkerFollowsTheAnswerPoint) {
  answer_area = {100, 100, 519, 419};
  answer = test::Filled(420, 320, MakeColour(40, 40, 40));
  hint.SetScreenState("...............");
  hint.SetTargets({kAnswerTarget}, {310, 260}, answer_area);
  const Point marker = hint.Markers().Marker();
  EXPECT_EQ(marker, AnswerMarker({310, 260}, answer_area));
  const ImageBuffer out = PaintNow();
  EXPECT_EQ(out.PixelAt(marker.x - kArrowHotSpot + 5, marker.y - kArrowHotSpot + 5), kRed);
}

TEST(StretchTransparent, AveragesCoveredPixelsAndKeepsMostlyWhiteBlocks) {
  // 4 x 2 blocks of 2 x 2 pixels, each shrunk to one target pixel.
  ImageBuffer picture = test::Filled(8, 2, kWhite);
  const Colour a = MakeColour(10, 20, 30);
  const Colour b = MakeColour(30, 40, 50);
  // Block 0: all a. Block 1: a and b, no white. Block 2: three white. Block 3: two white.
  for (int32_t y = 0; y < 2; ++y) {
    picture.SetPixel(0, y, a);
    picture.SetPixel(1, y, a);
    picture.SetPixel(2, y, a);
    picture.SetPixel(3, y, b);
  }
  picture.SetPixel(4, 0, a);
  picture.SetPixel(6, 0, a);
  picture.SetPixel(7, 0, b);
  const Colour ground = MakeColour(1, 2, 3);
  ImageBuffer target = test::Filled(6, 3, ground);
  StretchTransparent(target, picture, 1, 1, 4, 1);
  EXPECT_EQ(target.PixelAt(1, 1), a);
  EXPECT_EQ(target.PixelAt(2, 1), MakeColour(20, 30, 40));
  EXPECT_EQ(target.PixelAt(3, 1), ground);
  EXPECT_EQ(target.PixelAt(4, 1), ground) << "half white counts as see-through";
  EXPECT_EQ(target.PixelAt(0, 1), ground);
  EXPECT_EQ(target.PixelAt(1, 0), ground);
}

TEST(TransparentDrawing, WhitePixelsKeepTheTargetWhetherCopiedOrGrown) {
  const Colour blue = MakeColour(10, 20, 200);
  ImageBuffer target = test::Filled(30, 30, blue);
  ImageBuffer picture = test::Filled(10, 10, kRed);
  picture.SetPixel(3, 4, kWhite);
  DrawTransparent(target, picture, 5, 5);
  ImageBuffer half = test::Filled(10, 10, kRed);
  for (int32_t y = 0; y < 10; ++y) {
    for (int32_t x = 5; x < 10; ++x) half.SetPixel(x, y, kWhite);
  }
  StretchTransparent(target, half, 0, 15, 20, 14);

  EXPECT_EQ(target.PixelAt(5, 5), kRed);
  EXPECT_EQ(target.PixelAt(14, 14), kRed);
  EXPECT_EQ(target.PixelAt(8, 9), blue);  // the white pixel
  EXPECT_EQ(target.PixelAt(4, 5), blue);
  EXPECT_EQ(target.PixelAt(15, 5), blue);
  EXPECT_EQ(target.PixelAt(4, 22), kRed);   // left half grown to 10 columns
  EXPECT_EQ(target.PixelAt(15, 22), blue);  // right half white: transparent
  EXPECT_EQ(target.PixelAt(25, 22), blue);  // beyond the grown rectangle
  EXPECT_EQ(target.PixelAt(4, 28), kRed);   // last grown row
  EXPECT_EQ(target.PixelAt(4, 29), blue);
}

TEST(DrawTransparent, CutsAtEveryEdgeOfTheTarget) {
  const ImageBuffer picture = test::Filled(4, 4, kRed);
  struct Case {
    Point at;
    int red;
  } cases[] = {{{-2, -2}, 4}, {{4, 4}, 4}, {{-4, 0}, 0}, {{1, 1}, 16}, {{6, 1}, 0}};
  for (const Case& c : cases) {
    ImageBuffer target = test::Filled(6, 6, kGold);
    DrawTransparent(target, picture, c.at.x, c.at.y);
    int red = 0;
    for (int32_t y = 0; y < 6; ++y) {
      for (int32_t x = 0; x < 6; ++x) red += target.PixelAt(x, y) == kRed ? 1 : 0;
    }
    EXPECT_EQ(red, c.red) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace vm
