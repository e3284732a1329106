#pragma once

#include <array>
#include <cstdint>

#include "image/geometry.h"
#include "ui/edge_rect.h"
#include "ui/panes.h"

namespace vm {

// Where each pane goes in a client area of width x height: the status line and the clock on
// the bottom edge, the counters in a block above the buttons.
std::array<EdgeRect, kPaneCount> PaneRects(int32_t width, int32_t height);

// Black on the light bottom bar, white on the dark strip.
Colour PaneColour(int pane);

// The pane font: Arial, 10 points at a fixed 96 per inch.
inline constexpr int32_t kPaneFontHeight = -((10 * 96 + 36) / 72);
inline constexpr int32_t kPaneFontWeight = 400;

}  // namespace vm
