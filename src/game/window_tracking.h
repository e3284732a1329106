#pragma once

#include <cstdint>

#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

// How the reader follows the browser window between reads; one instance each.
extern bool NewGameWindow;      // taken, zoom not reset yet
extern uint32_t NewWindowTime;  // tick count when the game window last changed
extern WindowHandle LastGameWindow;
extern Rect GameWindowRect;  // screen rectangle now and on the previous read
extern Rect PreviousWindowRect;
extern WindowHandle ResizedBrowser;    // Chromium window whose content area was found
extern WindowHandle CachedGameWindow;  // kept between reads once seen uncovered
extern bool TrackingStarted;

// Back to the state at program start.
void ResetWindowTracking();

inline constexpr uint32_t kZoomResetDelayMs = 3000;
inline constexpr int32_t kPageWidth = 848;
inline constexpr int32_t kPageHeight = 600;

}  // namespace vm
