// Where the assistant's window goes when it covers the game.
#include "game/own_window_place.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(OwnWindowPlace, BesideTheGameInsideOneWorkArea) {
  const std::vector<Rect> kDesktop{{0, 0, 1920, 1080}};
  constexpr Rect kDialog{600, 200, 833, 600};  // 233 x 400
  struct Case {
    const char* name;
    Rect own;
    Rect game;
    std::vector<Rect> areas;
    std::optional<Point> place;
  } cases[] = {
      {"right, height kept", kDialog, {0, 0, 860, 640}, kDesktop, Point{860, 200}},
      {"right, pulled up onto the desktop",
       {600, 900, 833, 1300},
       {0, 0, 860, 640},
       kDesktop,
       Point{860, 680}},
      {"right, exactly fits", kDialog, {0, 0, 1687, 640}, kDesktop, Point{1687, 200}},
      {"left when the right is one pixel short",
       kDialog,
       {240, 0, 1688, 640},
       kDesktop,
       Point{7, 200}},
      {"below when neither side has room", kDialog, {100, 0, 1800, 600}, kDesktop, Point{600, 600}},
      {"above", kDialog, {100, 500, 1800, 1000}, kDesktop, Point{600, 100}},
      {"below, pulled left onto the desktop",
       {1800, 200, 2033, 600},
       {100, 0, 1800, 600},
       kDesktop,
       Point{1687, 600}},
      {"no side has room", kDialog, {100, 100, 1800, 1000}, kDesktop, std::nullopt},
      {"no work area at all", kDialog, {0, 0, 860, 640}, {}, std::nullopt},
      // A task bar along the bottom: the dialog stays above it.
      {"right, pulled up above the task bar",
       {600, 900, 833, 1300},
       {0, 0, 860, 640},
       {{0, 0, 1920, 1040}},
       Point{860, 640}},
      {"below would reach under the task bar: above",
       kDialog,
       {100, 400, 1800, 700},
       {{0, 0, 1920, 1040}},
       Point{600, 0}},
      // A monitor left of the primary one: the room there counts.
      {"left onto a monitor at negative coordinates",
       kDialog,
       {0, 0, 1920, 1080},
       {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
       Point{-233, 200}},
      {"above onto a monitor over the primary one",
       {600, 10, 833, 410},
       {0, 0, 1920, 1080},
       {{0, 0, 1920, 1080}, {0, -1024, 1920, 0}},
       Point{600, -400}},
      // Monitors of unlike heights: never across their border, nor where no monitor is.
      {"onto the shorter monitor, not across the border",
       {1600, 500, 1833, 900},
       {0, 0, 1700, 900},
       {{0, 0, 1920, 1080}, {1920, 0, 3200, 720}},
       Point{1920, 320}},
      {"the game's own monitor first",
       kDialog,
       {2000, 0, 2600, 700},
       {{0, 0, 1920, 1080}, {1920, 0, 3200, 1080}},
       Point{2600, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Point> place = PlaceBesideGame(c.own, c.game, c.areas);
    ASSERT_EQ(place.has_value(), c.place.has_value());
    if (!place) continue;
    EXPECT_EQ(*place, *c.place);
    const Rect moved{place->x, place->y, place->x + 233, place->y + 400};
    EXPECT_FALSE(ScreenRectsOverlap(moved, c.game));
    int inside = 0;
    for (const Rect& a : c.areas) {
      inside += moved.left >= a.left && moved.right <= a.right && moved.top >= a.top &&
                moved.bottom <= a.bottom;
    }
    EXPECT_EQ(inside, 1) << "wholly on one monitor's work area";
  }
}

TEST(OwnWindowPlace, OverlapCountsSharedPixelsOnly) {
  constexpr Rect kGame{0, 0, 860, 640};
  struct Case {
    Rect other;
    bool overlaps;
  } cases[] = {
      {{860, 0, 1000, 100}, false},  // right edge is exclusive: touching is not covering
      {{859, 0, 1000, 100}, true},  {{0, 640, 100, 700}, false},
      {{-50, -50, 1, 1}, true},     {{100, 100, 200, 200}, true},  // inside
      {{-10, -10, 900, 700}, true},                                // all round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenRectsOverlap(c.other, kGame), c.overlaps) << c.other.left << "," << c.other.top;
    EXPECT_EQ(ScreenRectsOverlap(kGame, c.other), c.overlaps);
  }
}

}  // namespace
}  // namespace vm
