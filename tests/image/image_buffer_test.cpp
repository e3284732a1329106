#include "image/image_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/test_images.h"

namespace vm {
namespace {

TEST(ImageBuffer, StrideIsWidthTimesThreeRoundedUpToFour) {
  const struct {
    int32_t width;
    uint32_t stride;
  } cases[] = {{1, 4}, {4, 12}, {5, 16}, {848, 2544}, {849, 2548}};
  for (const auto& c : cases) {
    EXPECT_EQ(ImageBuffer::StrideFor(c.width), c.stride) << c.width;
    EXPECT_EQ(ImageBuffer(c.width, 2).Stride(), c.stride) << c.width;
  }
}

TEST(ImageBuffer, RowsAreStoredBottomUp) {
  ImageBuffer image(5, 3);
  EXPECT_EQ(image.RowFromTop(2), image.Bits());
  EXPECT_EQ(image.RowFromTop(0), image.Bits() + 2 * image.Stride());
  image.SetPixel(1, 0, MakeColour(0x11, 0x22, 0x33));
  const uint8_t* top = image.Bits() + 2 * image.Stride() + 3;
  EXPECT_EQ(top[0], 0x33);  // blue first
  EXPECT_EQ(top[1], 0x22);
  EXPECT_EQ(top[2], 0x11);
}

TEST(ImageBuffer, EmptyAndRefusedSizes) {
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {4, -1}, {1 << 20, 1 << 20}}) {
    ImageBuffer image(w, h);
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(image.Bits(), nullptr);
    EXPECT_EQ(GetBitmapSize(image), (Point{0, 0}));
  }
}

TEST(CropBitmap, InclusiveRectanglesAndBlackOutside) {
  const ImageBuffer source = test::RandomImage(40, 30, 2);
  ImageBuffer out;
  ASSERT_TRUE(CropBitmap(source, {10, 20, 10, 20}, out));
  ASSERT_EQ(GetBitmapSize(out), (Point{1, 1}));
  EXPECT_EQ(out.PixelAt(0, 0), source.PixelAt(10, 20));

  // Partly outside: the overlap is copied, the rest is black.
  ASSERT_TRUE(CropBitmap(source, {35, -2, 44, 3}, out));
  ASSERT_EQ(GetBitmapSize(out), (Point{10, 6}));
  EXPECT_EQ(out.PixelAt(0, 2), source.PixelAt(35, 0));
  EXPECT_EQ(out.PixelAt(4, 5), source.PixelAt(39, 3));
  EXPECT_EQ(out.PixelAt(5, 2), 0u);
  EXPECT_EQ(out.PixelAt(0, 1), 0u);

  // Wholly outside, or taken from an empty source: black of the asked size.
  ASSERT_TRUE(CropBitmap(source, {100, 100, 102, 101}, out));
  EXPECT_EQ(GetBitmapSize(out), (Point{3, 2}));
  ASSERT_TRUE(CropBitmap(ImageBuffer(), {0, 0, 4, 4}, out));
  EXPECT_EQ(out.PixelAt(4, 4), 0u);

  // An inverted rectangle holds no pixel.
  ASSERT_TRUE(CropBitmap(source, {5, 5, 4, 9}, out));
  EXPECT_TRUE(out.Empty());
}

// Rows are padded to four bytes; what the padding holds is no part of the picture.
TEST(SamePixels, ComparesSizeAndPixelsButNotRowPadding) {
  const ImageBuffer five = test::Filled(5, 3, 0x102030);
  ImageBuffer padded = five;
  padded.RowFromTop(1)[15] = 0xFF;  // a padding byte: 5 pixels fill 15 of the row's 16
  ImageBuffer one_off = five;
  one_off.SetPixel(4, 2, 0x102031);
  EXPECT_TRUE(SamePixels(five, padded));
  EXPECT_FALSE(SamePixels(five, one_off));
  EXPECT_FALSE(SamePixels(five, test::Filled(5, 4, 0x102030)));
  EXPECT_FALSE(SamePixels(five, test::Filled(4, 3, 0x102030)));
  EXPECT_TRUE(SamePixels(ImageBuffer(), ImageBuffer()));
}

}  // namespace
}  // namespace vm
