#pragma once

#include <string>

#include "image/geometry.h"
#include "platform/win32/win32_headers.h"
#include "practice/host/win32/host_context.h"

namespace vm::practice {

// The top-level window, classed and framed like a Chromium browser's: it draws its own tab
// strip and toolbar over the whole window and keeps the page view below them; the page view
// follows the window's size as a browser's content area does.
inline constexpr char kFrameClass[] = "Chrome_WidgetWin_1";
inline constexpr char kFrameTitle[] = "Trivia Practice - Chromium";

bool RegisterFrameClass(HINSTANCE instance);

// Creates and shows the frame with its page view at the position and outer size, titled as
// given (the board's own title when empty); null when either window could not be made.
HWND CreateBoardWindow(HostContext& context, Point pos, Point size, const std::string& title);

}  // namespace vm::practice
