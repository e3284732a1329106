// Pixels to the absolute pointer positions Windows takes, and back as Windows maps them.
#include <gtest/gtest.h>

#include <limits>

#include "platform/win32/absolute_pointer.h"

namespace vm {
namespace {

TEST(AbsolutePointer, PixelsBecomeTheValueAtTheirCentre) {
  // Right and bottom exclusive: a lone primary monitor, a second one left of it (negative x),
  // and one above it (negative y) and wider than the primary.
  const struct {
    const char* layout;
    Rect desktop;
    Point pixel, absolute;
  } cases[] = {
      {"primary alone", {0, 0, 1920, 1080}, {0, 0}, {17, 30}},
      {"primary alone", {0, 0, 1920, 1080}, {1919, 1079}, {65518, 65505}},
      {"primary alone", {0, 0, 1920, 1080}, {960, 540}, {32785, 32798}},
      {"monitor left", {-1280, 0, 1920, 1080}, {-1280, 0}, {10, 30}},
      {"monitor left", {-1280, 0, 1920, 1080}, {-1, 1079}, {26204, 65505}},
      {"monitor left", {-1280, 0, 1920, 1080}, {0, 0}, {26224, 30}},
      {"monitor left", {-1280, 0, 1920, 1080}, {1919, 540}, {65525, 32798}},
      {"monitor above", {0, -1050, 1680, 1080}, {0, -1050}, {19, 15}},
      {"monitor above", {0, -1050, 1680, 1080}, {100, -1}, {3920, 32291}},
      {"monitor above", {0, -1050, 1680, 1080}, {1679, 0}, {65516, 32321}},
      {"monitor above", {0, -1050, 1680, 1080}, {1599, 1079}, {62395, 65520}},
  };
  for (const auto& c : cases) {
    const Point a = AbsoluteOnDesktop(c.pixel, c.desktop);
    EXPECT_EQ(a, c.absolute) << c.layout << " " << c.pixel.x << "," << c.pixel.y;
    const Rect& d = c.desktop;
    EXPECT_EQ(d.left + AbsoluteToPixel(a.x, d.right - d.left), c.pixel.x) << c.layout;
    EXPECT_EQ(d.top + AbsoluteToPixel(a.y, d.bottom - d.top), c.pixel.y) << c.layout;
  }
}

TEST(AbsolutePointer, EveryPixelMapsBackToItself) {
  for (const int32_t extent : {1, 2, 900, 1050, 1680, 1920, 3200, 5120}) {
    for (const int32_t start : {0, -1280, -1050}) {
      for (int32_t p = start; p < start + extent; ++p) {
        const int32_t a = NormaliseVirtual(p, start, extent);
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 65535);
        ASSERT_EQ(start + AbsoluteToPixel(a, extent), p) << extent << " " << start;
      }
    }
  }
  // Off the desktop, and with nothing to divide by, the value stays defined.
  EXPECT_LT(NormaliseVirtual(-10, 0, 1920), 0);
  EXPECT_EQ(NormaliseVirtual(5, 0, 0), 0);
  EXPECT_EQ(NormaliseVirtual(2000000000, -2000000000, 1), std::numeric_limits<int32_t>::max());
}

TEST(AbsolutePointer, ValuesLandWhereTheSystemPutsThem) {
  // Measured on Wine with a 1600-pixel-wide screen: floor(value x width / 65536).
  const struct {
    int32_t value, extent, pixel;
  } cases[] = {
      {0, 1600, 0},       {35, 1600, 0},       {64, 1600, 1}, {32767, 1600, 799},
      {32768, 1600, 800}, {65535, 1600, 1599}, {34, 1920, 0}, {-100, 1600, -3},
  };
  for (const auto& c : cases) EXPECT_EQ(AbsoluteToPixel(c.value, c.extent), c.pixel);
}

}  // namespace
}  // namespace vm
