#pragma once

#include <cstdint>

#include "game/game_layout.h"
#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

// How the tracker follows the browser window from one read to the next.
struct WindowTracking {
  bool NewGameWindow = false;  // taken, zoom not reset yet
  uint32_t NewWindowTime = 0;  // tick count when the game window last changed
  WindowHandle LastGameWindow = 0;
  Rect GameWindowRect;  // screen rectangle now and on the previous read
  Rect PreviousWindowRect;
  WindowHandle ResizedBrowser = 0;    // Chromium window whose content area was found
  WindowHandle CachedGameWindow = 0;  // kept between reads once seen uncovered
  bool TrackingStarted = false;
};

inline constexpr uint32_t kZoomResetDelayMs = 3000;

}  // namespace vm
