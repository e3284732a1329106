#include "ui/hint_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// 321 x 434 pixels, inclusive edges: shrinks to the full 210 x 160 thumbnail.
constexpr Rect kAnswerArea{100, 50, 420, 483};

TEST(HintPicture, FirstButtonShownWinsAndOnlyButtonsCount) {
  struct Case {
    std::string state;
    int picture;
  } cases[] = {
      {"", -1},
      {"...............", -1},
      {"....X.......X..", 4},
      {"............X..", 12},
      {"X..X...........", 0},
      {".............XX", -1},  // 13 and 14 are no buttons of their own
      {"..X", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureToShow(c.state), c.picture) << c.state;
}

TEST(HintPicture, ButtonPlaces) {
  for (int t = 0; t < 15; ++t) {
    const Point expected = t == 0 || t == 12 ? Point{60, 60} : Point{60, 80};
    EXPECT_EQ(TargetPosition(t), expected) << t;
  }
}

TEST(AnswerThumbnail, ShrinksEachSideOnItsOwn) {
  struct Case {
    Rect area;
    int32_t width, height;
  } cases[] = {
      {kAnswerArea, 210, 160},
      {{0, 0, 99, 49}, 100, 50},    // small areas keep their size
      {{0, 0, 399, 99}, 210, 100},  // only the width shrinks
      {{0, 0, 0, 0}, 1, 1},
      {{10, 10, 9, 40}, 0, 0},  // no area: nothing to draw, no division by zero
      {{10, 10, 40, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    const Thumbnail t = AnswerThumbnail(c.area);
    EXPECT_EQ(t.width, c.width);
    EXPECT_EQ(t.height, c.height);
  }
}

TEST(AnswerMarker, MapsTheAnswerPointIntoTheThumbnail) {
  struct Case {
    Point answer;
    Rect area;
    Point marker;
  } cases[] = {
      {{100, 50}, kAnswerArea, {1, 6}},
      // 320 * 210 / 321 + 1 = 210.3 and 433 * 160 / 434 + 6 = 165.6, truncated.
      {{420, 483}, kAnswerArea, {210, 165}},
      {{260, 268}, kAnswerArea, {105, 86}},
      {{30, 20}, {0, 0, 99, 49}, {31, 26}},  // unscaled
      {{-1, -1}, kAnswerArea, kNoMarker},
      {{200, -1}, kAnswerArea, kNoMarker},
      {{200, 200}, {10, 10, 9, 40}, kNoMarker},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerMarker(c.answer, c.area), c.marker) << c.answer.x << "," << c.answer.y;
  }
  // The arrow's corner for the area's own corner lies outside the display.
  const Point corner = AnswerMarker({100, 50}, kAnswerArea);
  EXPECT_EQ(corner.x - kArrowHotSpot, -11);
  EXPECT_EQ(corner.y - kArrowHotSpot, -6);
}

TEST(HintMarkers, FirstTargetAloneDecides) {
  struct Case {
    std::vector<int> targets;
    Point answer;
    Point marker;
  } cases[] = {
      {{14, 3}, {100, 50}, {1, 6}}, {{3, 14}, {100, 50}, {60, 80}}, {{12}, {100, 50}, {60, 60}},
      {{0, 1}, {-1, -1}, {60, 60}}, {{14}, {-1, -1}, kNoMarker},    {{}, {100, 50}, kNoMarker},
      {{15}, {100, 50}, kNoMarker}, {{-2}, {100, 50}, kNoMarker},
  };
  for (const Case& c : cases) {
    HintMarkers markers;
    markers.SetTargets({7}, {0, 0}, kAnswerArea);  // whatever came before is replaced
    markers.SetTargets(c.targets, c.answer, kAnswerArea);
    EXPECT_EQ(markers.Marker(), c.marker);
    EXPECT_EQ(markers.PaintCount(), 0);
  }
}

// One entry per paint: whether the arrow was drawn.
std::string PaintRun(HintMarkers& markers, int paints, bool always_hint) {
  std::string run;
  for (int i = 0; i < paints; ++i) run += markers.Paint(always_hint) == kNoMarker ? '.' : 'D';
  return run;
}

TEST(HintMarkers, WithoutNewTargetsTheArrowBlinksThenGoesAtTheSeventhPaint) {
  HintMarkers markers;
  markers.SetTargets({4}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 10, true), "D.D.D.D...");
  EXPECT_EQ(markers.Marker(), kNoMarker);
}

TEST(HintMarkers, WithoutAlwaysHintTheArrowStaysUntilTheScreenChanges) {
  HintMarkers markers;
  markers.SetTargets({4}, kNoMarker, kAnswerArea);
  // Every 500 ms repaint of the same screen keeps it, without blinking.
  EXPECT_EQ(PaintRun(markers, 12, false), "DDDDDDDDDDDD");
  markers.ScreenChanged();
  EXPECT_EQ(PaintRun(markers, 2, false), "..");
  EXPECT_EQ(markers.Marker(), kNoMarker);
  markers.SetTargets({4}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 2, false), "DD");
}

TEST(HintMarkers, AMarkerBelongsToTheScreenItWasSetOn) {
  HintMarkers markers;
  markers.SetTargets({4}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 1, true), "D");
  markers.ScreenChanged();
  EXPECT_EQ(PaintRun(markers, 3, true), "...");
}

TEST(HintMarkers, SameTargetEveryTickBlinksForever) {
  HintMarkers markers;
  std::string run;
  for (int tick = 0; tick < 12; ++tick) {
    markers.SetTargets({4}, kNoMarker, kAnswerArea);
    run += PaintRun(markers, 1, true);
  }
  EXPECT_EQ(run, "D.D.D.D.D.D.");
}

TEST(HintMarkers, AChangedMarkerShowsAtTheNextPaint) {
  HintMarkers markers;
  markers.SetTargets({4}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 1, true), "D");
  EXPECT_TRUE(markers.MarkerUnchanged());  // the next unchanged marker would be skipped
  markers.SetTargets({0}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 1, true), "D");
  markers.SetTargets({14}, {260, 268}, kAnswerArea);
  EXPECT_EQ(markers.Paint(true), (Point{105, 86}));
}

TEST(HintMarkers, NoTargetsDrawNothing) {
  HintMarkers markers;
  markers.SetTargets({}, kNoMarker, kAnswerArea);
  EXPECT_EQ(PaintRun(markers, 4, true), "....");
  EXPECT_EQ(markers.PaintCount(), 4);
}

}  // namespace
}  // namespace vm
