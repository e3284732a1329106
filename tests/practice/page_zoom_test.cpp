// The practice host's zoom: Chromium's steps, and the page at the display's scale.

#include "practice/engine/page_zoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "practice/render/palette.h"

namespace vm::practice {
namespace {

TEST(PageZoom, StepsLikeTheBrowserAndStopsAtTheEnds) {
  PageZoom zoom;
  std::vector<int32_t> down;
  while (zoom.Out()) down.push_back(zoom.Percent());
  EXPECT_EQ(down, (std::vector<int32_t>{90, 80, 75, 67, 50, 33, 25}));
  EXPECT_EQ(zoom.Percent(), 25);
  zoom.Reset();
  EXPECT_EQ(zoom.Percent(), 100);
  std::vector<int32_t> up;
  while (zoom.In()) up.push_back(zoom.Percent());
  EXPECT_EQ(up, (std::vector<int32_t>{110, 125, 150, 175, 200, 250, 300, 400, 500}));
}

TEST(PageZoom, ThePageIs848By600ExactlyWhenZoomTimesScaleIsOne) {
  const struct {
    uint32_t dpi;
    int steps_out;
    Point size;
  } cases[] = {
      {96, 0, {848, 600}},   {120, 0, {1060, 750}}, {120, 2, {848, 600}},
      {144, 0, {1272, 900}}, {144, 4, {848, 600}},  {144, 2, {1017, 720}},
      {192, 5, {848, 600}},  {288, 6, {848, 600}},  {96, 1, {763, 540}},
  };
  const ImageBuffer page(848, 600);
  for (const auto& c : cases) {
    PageZoom zoom;
    for (int i = 0; i < c.steps_out; ++i) zoom.Out();
    const PageZoom::Factor f = zoom.ScreenFactor(c.dpi);
    const ImageBuffer drawn = ScalePage(page, f);
    EXPECT_EQ((Point{drawn.Width(), drawn.Height()}), c.size) << c.dpi << " " << c.steps_out;
    EXPECT_EQ(f.IsOne(), c.size == (Point{848, 600}));
  }
}

TEST(PageZoom, ScreenPointsMapBackToThePagePixelDrawnThere) {
  ImageBuffer page(848, 600);
  page.SetPixel(600, 300, Hex(0x00DB38));
  PageZoom zoom;  // 100 % at 144 dpi: each page pixel is 1.5 screen pixels
  const PageZoom::Factor f = zoom.ScreenFactor(144);
  const ImageBuffer drawn = ScalePage(page, f);
  for (const Point screen : {Point{900, 450}, Point{901, 451}}) {
    EXPECT_EQ(drawn.PixelAt(screen.x, screen.y), Hex(0x00DB38));
    EXPECT_EQ(ScreenToPage(screen, f), (Point{600, 300}));
  }
  EXPECT_EQ(ScreenToPage({899, 449}, f), (Point{599, 299}));
  EXPECT_EQ(ScreenToPage({-1, 5}, f), (Point{-1, 3}));
  // At a factor of one nothing moves.
  PageZoom two_thirds;
  for (int i = 0; i < 4; ++i) two_thirds.Out();
  EXPECT_EQ(ScreenToPage({611, 236}, two_thirds.ScreenFactor(144)), (Point{611, 236}));
}

}  // namespace
}  // namespace vm::practice
