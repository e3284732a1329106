#pragma once

#include <optional>
#include <vector>

#include "image/geometry.h"

namespace vm {

// Rectangles here are screen rectangles as the platform gives them: right and bottom exclusive.

bool ScreenRectsOverlap(const Rect& a, const Rect& b);

// Where the assistant's window (own) goes so that it leaves the game uncovered: just beside
// the game, wholly inside one monitor's work area (never under a task bar or across two
// monitors), as near its old place as that side allows. The areas the game lies on are tried
// first, then the others in their order; in each the sides right, left, below, above. None
// when no area has room.
std::optional<Point> PlaceBesideGame(const Rect& own, const Rect& game,
                                     const std::vector<Rect>& work_areas);

}  // namespace vm
