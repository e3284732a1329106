#include "game/desktop_look.h"

#include <algorithm>

#include "game/browser_window.h"
#include "platform/mouse_input.h"
#include "platform/window_discovery.h"
#include "platform/window_geometry.h"

namespace vm {
namespace {

// A screen rectangle (right and bottom exclusive) as an inclusive one relative to the window
// at origin.
Rect ToWindowInclusive(const Rect& screen, Point origin) {
  return {screen.left - origin.x, screen.top - origin.y, screen.right - 1 - origin.x,
          screen.bottom - 1 - origin.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// A window the system lists as shown may still show nothing there (cloaked, click-through or
// fully transparent); the system's own hit test in the middle of the overlap tells.
bool ShowsOver(Platform& platform, const Rect& overlap_screen, WindowHandle game_window) {
  const Point middle{overlap_screen.left + (overlap_screen.right - overlap_screen.left) / 2,
                     overlap_screen.top + (overlap_screen.bottom - overlap_screen.top) / 2};
  return TopLevelAncestor(platform, platform.WindowFromPoint(middle)) != game_window;
}

}  // namespace

DesktopLook LookAtDesktop(Platform& platform, WindowHandle known_game) {
  DesktopLook look;
  bool known_shown = false;
  for (WindowHandle window : platform.TopLevelWindows()) {
    if (!platform.IsWindowVisible(window) || platform.IsWindowMinimized(window)) continue;
    LookWindow entry{window, {}};
    if (!platform.GetWindowRect(window, entry.rect)) continue;
    look.windows.push_back(entry);
    // Nothing behind the game window can cover it.
    known_shown = window == known_game && window != platform.DesktopWindow();
    if (known_shown) break;
  }
  look.foreground = platform.GetForegroundWindow();
  look.pointer_known = platform.GetCursorPos(look.pointer);
  look.primary_button = PrimaryButton(platform);
  look.primary_down = platform.IsMouseButtonDown(look.primary_button);
  if (known_shown) {
    LookAtGameWindow(platform, look, known_game);
  } else {
    ListBrowsers(platform, look);
  }
  return look;
}

void ListBrowsers(Platform& platform, DesktopLook& look) {
  look.browsers.clear();
  for (const LookWindow& w : look.windows) {
    // The size decides first: most shown windows are small, and it asks the system nothing.
    if (!IsCandidateSize(w.rect)) continue;
    const std::string title = platform.WindowTitle(w.handle);
    const std::string class_name = platform.WindowClassName(w.handle);
    if (!IsCandidateWindow(title, class_name, w.rect)) continue;
    if (IsBrowser(platform, w.handle, class_name.substr(0, kBrowserClassChars))) {
      look.browsers.push_back(w.handle);
    }
  }
}

bool LookAtGameWindow(Platform& platform, DesktopLook& look, WindowHandle game_window) {
  look.covers.clear();
  look.cover_titles.clear();
  const LookWindow* game = look.Find(game_window);
  if (game == nullptr) return false;
  look.game_window = game_window;
  look.game_rect = game->rect;
  look.game_class = platform.WindowClassName(game_window).substr(0, kBrowserClassChars);
  look.scale = platform.WindowScale(game_window);
  const Point origin{game->rect.left, game->rect.top};
  const Rect game_screen{game->rect.left, game->rect.top, game->rect.right - 1,
                         game->rect.bottom - 1};
  for (const LookWindow& w : look.windows) {
    if (w.handle == game_window) break;
    const Rect other{w.rect.left, w.rect.top, w.rect.right - 1, w.rect.bottom - 1};
    if (other.right < other.left || other.bottom < other.top) continue;
    if (!RectsOverlap(other, game_screen)) continue;
    if (!ShowsOver(platform, Intersection(other, game_screen), game_window)) continue;
    look.covers.push_back(ToWindowInclusive(w.rect, origin));
    look.cover_titles.push_back(platform.WindowTitle(w.handle));
  }
  return true;
}

}  // namespace vm
