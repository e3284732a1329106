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
                                       // only when the game window is to be chosen
  WindowHandle foreground = 0;
  Point pointer;
  bool pointer_known = false;
  MouseButton primary_button = MouseButton::kLeft;  // the right one when swapped
  bool primary_down = false;                        // the primary mouse button was held

  WindowHandle game_window = 0;
  std::string game_class;  // its class name, cut to the length the reader compares
  Rect game_rect;          // screen coordinates, right and bottom exclusive
  double scale = 1.0;      // of the game window's monitor
  ImageBuffer capture;     // the game window's area of the screen, one pixel larger
  // Rectangles of the other windows in front of the game window where they overlap it, in
  // game-window coordinates, inclusive like every rectangle of the reader.
  std::vector<Rect> covers;
  std::vector<std::string> cover_titles;  // the title of each cover's window, in their order

  const LookWindow* Find(WindowHandle window) const {
    for (const LookWindow& w : windows) {
      if (w.handle == window) return &w;
    }
    return nullptr;
  }
  // The front-most listed window over the screen point; 0 when none.
  WindowHandle TopWindowAt(Point screen) const {
    for (const LookWindow& w : windows) {
      if (screen.x >= w.rect.left && screen.x < w.rect.right && screen.y >= w.rect.top &&
          screen.y < w.rect.bottom) {
        return w.handle;
      }
    }
    return 0;
  }
  bool GameInFront() const { return game_window != 0 && foreground == game_window; }
};

// Whether two inclusive rectangles share a pixel.
inline bool RectsOverlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
// Whether any of the covers overlaps the rectangle.
inline bool AnyCovers(const std::vector<Rect>& covers, const Rect& r) {
  for (const Rect& cover : covers) {
    if (RectsOverlap(cover, r)) return true;
  }
  return false;
}

// The look a read starts with: the windows, the foreground window, the pointer and its button.
// When the game window is already known and shown, the windows behind it are left out and the
// look goes on to the game window's part (LookAtGameWindow); otherwise the browsers are listed
// for the tracker to choose from.
DesktopLook LookAtDesktop(Platform& platform, WindowHandle known_game = 0);
// Lists the browsers among the look's windows, front-most first.
void ListBrowsers(Platform& platform, DesktopLook& look);
// Adds the game window's part: its rectangle, class, scale and the windows in front of it.
// False when the window is not among the look's windows.
bool LookAtGameWindow(Platform& platform, DesktopLook& look, WindowHandle game_window);

}  // namespace vm
