#pragma once

#include <string>
#include <vector>

#include "image/geometry.h"
#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

// A top-level window as the look saw it: shown, not minimised, with its outer rectangle in
// screen coordinates (right and bottom exclusive, as the system gives it).
struct LookWindow {
  WindowHandle handle = 0;
  Rect rect;
};

// One look at the desktop, taken where a read starts. Everything the reader, the engine and
// the play actions need to know about the desktop for one read is here, so none of them asks
// the system again: the windows front-most first, which of them are browsers, the game window
// with its rectangle, capture and display scale, the windows over it, the pointer and its
// primary button.
struct DesktopLook {
  std::vector<LookWindow> windows;     // shown top-level windows, front-most first
  std::vector<WindowHandle> browsers;  // the browsers among them, front-most first; listed
                                       // only when the game window had to be chosen
  WindowHandle foreground = 0;
  Point pointer;
  bool pointer_known = false;
  bool primary_down = false;  // the primary mouse button was held

  WindowHandle game_window = 0;
  std::string game_class;  // its class name, cut to the length the reader compares
  Rect game_rect;          // screen coordinates, right and bottom exclusive
  double scale = 1.0;      // of the game window's monitor
  ImageBuffer capture;     // the game window's area of the screen, one pixel larger
  // Rectangles of the other windows in front of the game window where they overlap it, in
  // game-window coordinates, inclusive like every rectangle of the reader.
  std::vector<Rect> covers;

  const LookWindow* Find(WindowHandle window) const;
  // The front-most listed window over the screen point; 0 when none.
  WindowHandle TopWindowAt(Point screen) const;
  bool GameInFront() const { return game_window != 0 && foreground == game_window; }
};

// Whether two inclusive rectangles share a pixel.
bool RectsOverlap(const Rect& a, const Rect& b);
// Whether any of the covers overlaps the rectangle.
bool AnyCovers(const std::vector<Rect>& covers, const Rect& r);

// The part of the look that needs no game window: the windows, the foreground window, the
// pointer and its button. When the game window is already known and shown, the windows behind
// it are left out. browsers stays empty; the game window's part is added by LookAtGameWindow
// once the tracker has chosen it.
DesktopLook LookAtDesktop(Platform& platform, WindowHandle known_game = 0);
// Lists the browsers among the look's windows, front-most first; only for a look that did not
// stop at a known game window.
void ListBrowsers(Platform& platform, DesktopLook& look);
// Adds the game window's part: its rectangle, class, scale and the windows in front of it.
// False when the window is not among the look's windows.
bool LookAtGameWindow(Platform& platform, DesktopLook& look, WindowHandle game_window);

}  // namespace vm
