#include "image/image_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/process_temp.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

std::string TempPath(const std::string& name) {
  return (vm::test::ProcessTempFolder() / ("verimind_image_" + name)).string();
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectSamePixels(const ImageBuffer& a, const ImageBuffer& b) {
  ASSERT_EQ(GetBitmapSize(a), GetBitmapSize(b));
  for (int32_t y = 0; y < a.Height(); ++y) {
    for (int32_t x = 0; x < a.Width(); ++x)
      ASSERT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << x << "," << y;
  }
}

TEST(ImageFile, BmpAndPngKeepEveryPixel) {
  const ImageBuffer image = test::RandomImage(13, 7, 3);  // odd width: rows carry padding
  for (bool png : {false, true}) {
    const std::string path = TempPath(png ? "round.png" : "round.bmp");
    ASSERT_TRUE(png ? SavePngFile(image, path) : SaveBmpFile(image, path));
    ExpectSamePixels(LoadImageFile(path), image);
    std::remove(path.c_str());
  }
}

TEST(ImageFile, DamagedFilesGiveEmptyPictures) {
  const ImageBuffer image = test::RandomImage(20, 10, 4);
  for (bool png : {false, true}) {
    const std::string path = TempPath(png ? "cut.png" : "cut.bmp");
    ASSERT_TRUE(png ? SavePngFile(image, path) : SaveBmpFile(image, path));
    std::vector<uint8_t> bytes = ReadBytes(path);
    std::remove(path.c_str());
    for (size_t keep : {size_t{0}, size_t{1}, size_t{14}, size_t{40}, bytes.size() / 2}) {
      EXPECT_TRUE(DecodeImage(bytes.data(), keep).Empty()) << (png ? "png " : "bmp ") << keep;
    }
    // A header that claims a huge picture is refused before anything is allocated for it.
    std::vector<uint8_t> huge = bytes;
    if (png) {
      huge[16] = 0x7F;  // width in the IHDR chunk
    } else {
      huge[21] = 0x7F;  // biWidth
    }
    EXPECT_TRUE(DecodeImage(huge.data(), huge.size()).Empty());
  }
  const uint8_t junk[] = {'B', 'M', 0, 0, 0xFF, 0xFF, 0, 1, 2, 3};
  EXPECT_TRUE(DecodeImage(junk, sizeof junk).Empty());
  EXPECT_TRUE(DecodeImage(nullptr, 10).Empty());
  EXPECT_TRUE(LoadImageFile(TempPath("missing.png")).Empty());
}

TEST(ImageFile, EmptyPicturesAreNotWritten) {
  EXPECT_FALSE(SavePngFile(ImageBuffer(), TempPath("empty.png")));
  EXPECT_FALSE(SaveBmpFile(test::RandomImage(2, 2, 1), "/no/such/folder/x.bmp"));
}

}  // namespace
}  // namespace vm
