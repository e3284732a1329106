// The game in browser windows of the sizes users keep: page-sized, larger, maximized on common
// screens, the page at the top left of the browser's content or centred under a site's header.
// The reader is given what the live tracker gives it: no window it sized, and a capture that
// holds only the part of the window it asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_layout.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/board_reader.h"

namespace vm::practice {
namespace {

using test::CaptureOf;

struct Desktop {
  const char* name;
  WindowFrame frame;
};

WindowFrame Frame(int32_t w, int32_t h, Point content) {
  WindowFrame f;
  f.width = w;
  f.height = h;
  f.content = content;
  return f;
}

// Centred as a site centres its main column, under a header 96 pixels high.
WindowFrame SitePage(int32_t w, int32_t h) {
  return Frame(w, h, {(w - kPageWidth) / 2, 80 + 96});
}

std::vector<Desktop> Desktops() {
  return {
      {"page_sized", WindowFrame{}},
      {"1000x800", Frame(1000, 800, {8, 80})},
      {"maximized_1920x1200", Frame(1920, 1150, {0, 80})},
      {"maximized_2560x1440", Frame(2560, 1400, {0, 80})},
      {"site_1920x1080", SitePage(1920, 1040)},
      {"site_1000x800", SitePage(1000, 800)},
      {"scrolled_site", Frame(1920, 1040, {536, 33})},
  };
}

// What the tracker hands over: the part of the window the reader asked for, black elsewhere.
ImageBuffer AsCaptured(const ImageBuffer& whole, const ScreenReader& reader) {
  const Rect area = reader.NeededArea(whole.Width() - 1, whole.Height() - 1);
  ImageBuffer capture(whole.Width(), whole.Height());
  ImageBuffer piece;
  CropBitmap(whole, area, piece);
  PasteBitmap(piece, {area.left, area.top}, capture);
  return capture;
}

struct Live {
  test::Reader reader;
  int reads = 0;
  std::string Read(const ImageBuffer& whole) {
    ++reads;
    // The tracker counts a page-sized browser as adjusted once it has seen the page's house
    // icon; no larger window is ever sized to the page.
    const int32_t w = whole.Width() - 1, h = whole.Height() - 1;
    const bool adjusted = ScreenReader::PageFillsWindow(w, h) && reader.house_seen;
    const std::string state =
        reader.screen->Read(AsCaptured(whole, *reader.screen), adjusted).Text();
    reader.house_seen = reader.house_seen || reader.Kept().HomeIconFound;
    return state;
  }
  bool Located(int mode) const {
    return reader.Kept().GameAreaLocated && reader.Kept().ScreenMode == mode;
  }
};

PageState Simple(Screen screen) {
  PageState s;
  s.screen = screen;
  return s;
}

TEST(PageSearch, EveryWindowFindsTheLobbyWithinOneSearchAndContinuesTheBreakPage) {
  for (const Desktop& d : Desktops()) {
    SCOPED_TRACE(d.name);
    const int32_t w = d.frame.width, h = d.frame.height;
    const int budget = ScreenReader::SearchReadsFor(w, h);
    Live live;
    const ImageBuffer lobby = CaptureOf(RenderPage(Simple(Screen::kChooseGame)), d.frame);
    std::string state;
    while (!live.Located(kModeChooseGame) && live.reads < budget) state = live.Read(lobby);
    ASSERT_TRUE(live.Located(kModeChooseGame)) << "after " << live.reads << " reads";
    EXPECT_EQ(state, ".........X.....");
    // The lobby's button lies where the page draws it.
    const Rect single = live.reader.screen->TargetRects()[kTargetSinglePlayer];
    EXPECT_EQ(single.left - d.frame.content.x, kSingleRect.left);
    EXPECT_EQ(single.top - d.frame.content.y, kSingleRect.top);

    // The break page hides the house icon: its CONTINUE is found from where the icon was.
    const ImageBuffer plain = CaptureOf(RenderPage(Simple(Screen::kIntermission)), d.frame);
    for (int i = 0; i < 3; ++i) state = live.Read(plain);
    EXPECT_EQ(state.substr(kTargetBreakContinue, 2), "XX");
    const Point click = RectCenter(live.reader.screen->TargetRects()[kTargetBreakContinue]);
    const Point on_page{click.x - d.frame.content.x, click.y - d.frame.content.y};
    EXPECT_EQ(HitTest(LayoutOf(Simple(Screen::kIntermission)), on_page),
              ButtonAction::kIntermissionContinue);
  }
}

TEST(PageSearch, AFullSweepOfALargeWindowStaysAFewStripsAStep) {
  // Each strip of a maximized window's sweep holds about as many places as a quarter of a
  // page-sized window, so no read of a lost game costs much more than before.
  for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{1920, 1150}, {2560, 1400}}) {
    QuestionStore store;
    const TemplateCache pictures;
    ScreenReader reader(store, pictures);
    int64_t largest = 0;
    for (int i = 0; i < ScreenReader::SearchReadsFor(w, h); ++i) {
      const Rect area = reader.NeededArea(w, h);
      largest = std::max<int64_t>(largest, int64_t{RectWidth(area)} * RectHeight(area));
      reader.FindGameArea(ImageBuffer(w + 1, h + 1), w, h, false);
    }
    EXPECT_LT(largest, 250000) << w << "x" << h;
  }
}

TEST(PageSearch, APagePlacedFromItsIconIsSweptForAgainOnceItHasGoneForLong) {
  const WindowFrame at_left = Frame(1920, 1150, {0, 80});
  const WindowFrame moved = Frame(1920, 1150, {536, 176});
  Live live;
  const PageState question = Simple(Screen::kStartPlay);
  while (!live.Located(kModeStart) && live.reads < 40) {
    live.Read(CaptureOf(RenderPage(question), at_left));
  }
  ASSERT_TRUE(live.Located(kModeStart));
  // The user scrolls or the site moves the game: found again at its new place.
  live.reads = 0;
  while (!(live.Located(kModeStart) &&
           live.reader.screen->Origin().x == kLeftLocator.x + moved.content.x) &&
         live.reads < 60) {
    live.Read(CaptureOf(RenderPage(question), moved));
  }
  EXPECT_EQ(live.reader.screen->Origin(),
            (Point{kLeftLocator.x + moved.content.x, kLeftLocator.y + moved.content.y}));
}

}  // namespace
}  // namespace vm::practice
