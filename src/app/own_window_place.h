#pragma once

#include <optional>

#include "image/geometry.h"

namespace vm {

// Rectangles here are screen rectangles as the platform gives them: right and bottom exclusive.

bool ScreenRectsOverlap(const Rect& a, const Rect& b);

// Where the assistant's window (own) goes so that it leaves the game uncovered: just beside
// the game on the first side of the desktop with room for it, in the order right, left, below,
// above, as near its old place as that side allows. None when no side has room.
std::optional<Point> PlaceBesideGame(const Rect& own, const Rect& game, const Rect& desktop);

}  // namespace vm
