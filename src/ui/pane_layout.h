#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/geometry.h"
#include "ui/edge_rect.h"

namespace vm {

// The six status texts painted onto the main dialog's skin: 0 status, 1 elapsed AutoPlay
// time, 2 games, 3 bug-report screen, 4 learned, 5 unused.
inline constexpr int kPaneCount = 6;

enum Pane : int {
  kStatusPane = 0,
  kClockPane = 1,
  kGamesPane = 2,
  kScreenPane = 3,
  kLearnedPane = 4,
  kSparePane = 5,
};

// Where each pane goes in a client area of width x height: the status line and the clock on
// the bottom edge, the counters in a block above the buttons.
std::array<EdgeRect, kPaneCount> PaneRects(int32_t width, int32_t height);

// Black on the light bottom bar, white on the dark strip.
Colour PaneColour(int pane);

// The pane font: Arial, 10 points at a fixed 96 per inch.
inline constexpr int32_t kPaneFontHeight = -((10 * 96 + 36) / 72);
inline constexpr int32_t kPaneFontWeight = 400;

bool IsPane(int pane);

std::string GamesPaneText(int games);
std::string LearnedPaneText(int learned);
// Screen mode and game origin shown while a bug report is made.
std::string ScreenPaneText(int screen_mode, Point origin);
// What the screen pane holds once the report is done.
inline constexpr const char* kScreenPaneIdle = " ";

}  // namespace vm
