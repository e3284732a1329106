#include "app/own_window_place.h"

#include <algorithm>

namespace vm {
namespace {

// The start of a span of `size` inside [low, high), kept as near `at` as it fits.
int32_t Clamped(int32_t at, int32_t size, int32_t low, int32_t high) {
  return std::max(low, std::min(at, high - size));
}

}  // namespace

bool ScreenRectsOverlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<Point> PlaceBesideGame(const Rect& own, const Rect& game, const Rect& desktop) {
  const int32_t w = own.right - own.left;
  const int32_t h = own.bottom - own.top;
  const int32_t y = Clamped(own.top, h, desktop.top, desktop.bottom);
  const int32_t x = Clamped(own.left, w, desktop.left, desktop.right);
  if (desktop.right - game.right >= w) return Point{game.right, y};
  if (game.left - desktop.left >= w) return Point{game.left - w, y};
  if (desktop.bottom - game.bottom >= h) return Point{x, game.bottom};
  if (game.top - desktop.top >= h) return Point{x, game.top - h};
  return std::nullopt;
}

}  // namespace vm
