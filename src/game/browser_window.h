#pragma once

#include <cstddef>
#include <string>

#include "platform/browser_rules.h"
#include "platform/platform.h"

namespace vm {

// What the reader asks about a browser window: whether a window is one, where its page is
// drawn and how its zoom is reset, by the rules the installed platform gives for its system.

// How much of a class name the reader compares.
inline constexpr size_t kBrowserClassChars = 100;

// The window's class name, cut to the length the reader compares.
std::string BrowserClassOf(WindowHandle window);

// Whether a top-level window is a browser that may show the game.
bool IsBrowser(WindowHandle window);
// The same, with the class name already read (cut as BrowserClassOf cuts it).
bool IsBrowser(WindowHandle window, const std::string& class_name);

// Whether the browser of this class draws the page in its top-level window itself.
bool DrawsPageInWindow(const std::string& class_name);
// Whether the browser of this class is built on the Chromium engine.
bool IsChromiumBrowser(const std::string& class_name);
// Whether the browser of this class takes the zoom keys the reader sends.
bool TakesZoomKeys(const std::string& class_name);

// The window that holds the page of a Chromium browser: the browser itself where it draws the
// page there, else its content child; 0 when there is none.
WindowHandle PageContentWindow(WindowHandle browser, const std::string& class_name);

// Puts the page in the front browser at 100 % and then zoom.steps_out steps down.
void SendZoom(const ZoomForScale& zoom);

}  // namespace vm
