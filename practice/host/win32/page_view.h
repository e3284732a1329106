#pragma once

#include "platform/win32/win32_headers.h"
#include "practice/host/win32/host_context.h"

namespace vm::practice {

// The content area, named as Chromium names it: the page at its top-left, 848 x 600, pixel for
// pixel; clicks and pointer moves go to the board.
inline constexpr char kPageClass[] = "Chrome_RenderWidgetHostHWND";

bool RegisterPageClass(HINSTANCE instance);
HWND CreatePageView(HWND frame, HostContext& context, const RECT& area);

}  // namespace vm::practice
