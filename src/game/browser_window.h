#pragma once

#include <cstddef>
#include <string>

#include "platform/browser_rules.h"
#include "platform/platform.h"

namespace vm {

// What the reader asks about a browser window: whether a window is one, where its page is
// drawn and how its zoom is reset, by the rules the given platform gives for its system.

// How much of a class name the reader compares.
inline constexpr size_t kBrowserClassChars = 100;

// The window's class name, cut to the length the reader compares.
std::string BrowserClassOf(Platform& platform, WindowHandle window);

// Whether a top-level window is a browser that may show the game.
bool IsBrowser(Platform& platform, WindowHandle window);
// The same, with the class name already read (cut as BrowserClassOf cuts it).
bool IsBrowser(Platform& platform, WindowHandle window, const std::string& class_name);

// Whether the browser of this class draws the page in its top-level window itself.
bool DrawsPageInWindow(Platform& platform, const std::string& class_name);
// Whether the browser of this class is built on the Chromium engine.
bool IsChromiumBrowser(Platform& platform, const std::string& class_name);
// Whether the browser of this class takes the zoom keys the reader sends.
bool TakesZoomKeys(Platform& platform, const std::string& class_name);

// The window that holds the page of a Chromium browser: the browser itself where it draws the
// page there, else its content child; 0 when there is none.
WindowHandle PageContentWindow(Platform& platform, WindowHandle browser,
                               const std::string& class_name);

// Puts the page in the front browser at 100 % and then zoom.steps_out steps down.
void SendZoom(Platform& platform, const ZoomForScale& zoom);

}  // namespace vm
