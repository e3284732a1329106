#include "game/own_window_place.h"

#include <algorithm>

namespace vm {
namespace {

// The start of a span of `size` inside [low, high), kept as near `at` as it fits.
int32_t Clamped(int32_t at, int32_t size, int32_t low, int32_t high) {
  return std::max(low, std::min(at, high - size));
}

std::optional<Point> PlaceInArea(const Rect& own, const Rect& game, const Rect& area) {
  const int32_t w = own.right - own.left;
  const int32_t h = own.bottom - own.top;
  if (w > area.right - area.left || h > area.bottom - area.top) return std::nullopt;
  const int32_t y = Clamped(own.top, h, area.top, area.bottom);
  const int32_t x = Clamped(own.left, w, area.left, area.right);
  const int32_t right = std::max(game.right, area.left);
  if (right + w <= area.right) return Point{right, y};
  const int32_t left = std::min(game.left, area.right) - w;
  if (left >= area.left) return Point{left, y};
  const int32_t below = std::max(game.bottom, area.top);
  if (below + h <= area.bottom) return Point{x, below};
  const int32_t above = std::min(game.top, area.bottom) - h;
  if (above >= area.top) return Point{x, above};
  return std::nullopt;
}

}  // namespace

bool ScreenRectsOverlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<Point> PlaceBesideGame(const Rect& own, const Rect& game,
                                     const std::vector<Rect>& work_areas) {
  for (const bool on_game : {true, false}) {
    for (const Rect& area : work_areas) {
      if (ScreenRectsOverlap(area, game) != on_game) continue;
      if (std::optional<Point> place = PlaceInArea(own, game, area)) return place;
    }
  }
  return std::nullopt;
}

}  // namespace vm
