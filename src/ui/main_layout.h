#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/edge_rect.h"

namespace vm {

// A control's place in client pixels.
struct ControlPlacement {
  int id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const ControlPlacement&, const ControlPlacement&) = default;
};

// The four play buttons, in pixels whatever the screen resolution: Show Hint and Play Hint on
// the left, AutoPlay and Collapse on the right.
inline constexpr std::array<ControlPlacement, 4> kPlayButtonLayout{{
    {1004, 2, 233, 104, 32},
    {1005, 2, 268, 104, 32},
    {1003, 119, 233, 104, 32},
    {1006, 119, 268, 104, 32},
}};

// The hint display's place when the window is resized for a larger screen resolution.
inline constexpr ControlPlacement kAdjustedHintDisplay{1009, 8, 11, 220, 180};

// The display's place from the template at the usual 96-per-inch dialog metrics, where the
// client area is exactly the background picture.
inline constexpr ControlPlacement kStandardHintDisplay{1009, 8, 11, 212, 177};

// How far Collapse pulls the buttons and the bottom edge up; also the first background row
// drawn while collapsed.
inline constexpr int32_t kCollapseOffset = 232;

struct WindowSize {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The outer window size for a screen whose horizontal and vertical logical resolutions add up
// to dpi_sum (192 at 96 per inch), from the background picture's size; none when the
// template's size stays.
std::optional<WindowSize> AdjustedWindowSize(int32_t dpi_sum, int32_t background_width,
                                             int32_t background_height);

// The window rectangle (screen) and the four buttons (client) before and after Collapse or
// Expand.
struct CollapseGeometry {
  EdgeRect window;
  std::array<EdgeRect, 4> buttons;
  friend bool operator==(const CollapseGeometry&, const CollapseGeometry&) = default;
};

// Collapsing (expanded true) pulls the buttons and the bottom edge up; expanding pushes them
// down again. Top, left and width of the window and the buttons' sizes are kept.
CollapseGeometry ToggledGeometry(const CollapseGeometry& now, bool expanded);

}  // namespace vm
