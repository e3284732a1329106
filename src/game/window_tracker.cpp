#include "game/window_tracker.h"

#include <string>
#include <utility>
#include <vector>

#include "game/browser_window.h"
#include "game/play_flags.h"
#include "game/screen_reader.h"
#include "platform/browser_rules.h"
#include "platform/window_capture.h"
#include "platform/window_geometry.h"

namespace vm {

namespace {

// Width and height of a screen rectangle whose right and bottom are exclusive.
int32_t Width(const Rect& r) {
  return r.right - r.left;
}
int32_t Height(const Rect& r) {
  return r.bottom - r.top;
}

// One sentence that says what to change; the instructions page lists every scaling that works.
std::string ScaleProblemText(double scale) {
  return "Scaling " + std::to_string(ScalePercent(scale)) +
         " % cannot be used: set the display to 100, 125, 150 or 200 %";
}

}  // namespace

// The look already holds each browser's rectangle and the window in front.
WindowHandle WindowTracker::ChooseBrowser(const std::vector<WindowHandle>& browsers) {
  std::vector<BrowserView> views;
  for (WindowHandle window : browsers) {
    if (const LookWindow* seen = look_.Find(window)) {
      views.push_back({window, seen->rect, window == look_.foreground});
    }
  }
  return browser_choice_.Choose(views, reader_.OriginKnown() ? tracking_.LastGameWindow : 0,
                                platform_.TickCount());
}

bool WindowTracker::ChooseGameWindow() {
  game_window_ = 0;
  // The look went on to the cached window when it is still shown.
  if (tracking_.CachedGameWindow != 0 && look_.game_window == tracking_.CachedGameWindow) {
    game_window_ = tracking_.CachedGameWindow;
    return true;
  }
  // Closed or hidden: a window that replaces it must not be taken for one covering the game.
  tracking_.CachedGameWindow = 0;
  const WindowHandle window = ChooseBrowser(look_.browsers);
  if (window == 0) return false;
  game_window_ = window;
  const Point origin = reader_.Origin();
  const bool origin_known = reader_.OriginKnown();
  if (origin_known && tracking_.CachedGameWindow == 0) {
    const LookWindow* seen = look_.Find(window);
    const Point at{origin.x + seen->rect.left, origin.y + seen->rect.top};
    if (TopLevelAncestor(platform_, platform_.WindowFromPoint(at)) == window) {
      tracking_.CachedGameWindow = window;
    }
  }
  if (origin_known && tracking_.CachedGameWindow != window) {
    // Something covers the game area of the chosen browser.
    tracking_.CachedGameWindow = 0;
    game_window_ = 0;
    return false;
  }
  return true;
}

void WindowTracker::ResizeToContent(WindowHandle content) {
  Platform& p = platform_;
  Rect inner;
  const Rect outer = look_.game_rect;
  // Where the page is no child window, the browser window's own area holds it.
  const bool inner_known = content == game_window_ ? p.GetClientAreaRect(content, inner)
                                                   : p.GetWindowRect(content, inner);
  if (!inner_known) return;
  tracking_.ResizedBrowser = game_window_;
  const int32_t target_width = Width(outer) - Width(inner) + kPageWidth;
  if (Height(inner) != kPageHeight) {
    p.ResizeWindow(game_window_, target_width - 5, Height(outer) - Height(inner) + kPageHeight);
  } else if (Width(inner) > kPageWidth) {
    p.ResizeWindow(game_window_, target_width - 5, Height(outer));
  } else if (Width(inner) < kPageWidth) {
    p.ResizeWindow(game_window_, target_width, Height(outer));
  }
}

void WindowTracker::AdjustBrowser(const std::string& class_name) {
  Platform& p = platform_;
  const double scale = look_.scale;
  const ZoomForScale* zoom = ZoomForDisplayScale(scale);
  scale_problem_ = zoom == nullptr ? ScaleProblemText(scale) : std::string();
  if (tracking_.NewGameWindow && look_.foreground == game_window_ &&
      p.TickCount() - tracking_.NewWindowTime >= kZoomResetDelayMs && !flags_.AutoPlayOn) {
    tracking_.NewGameWindow = false;
    // At a scale no zoom step undoes, no zoom brings the page to its size.
    if (zoom != nullptr && TakesZoomKeys(p, class_name)) {
      SendZoom(p, *zoom);
    }
    return;
  }
  // The page is sized only in a window it nearly fills: the user's own window size stands.
  const bool nearly_page_sized =
      ScreenReader::PageFillsWindow(Width(look_.game_rect), Height(look_.game_rect));
  if (nearly_page_sized && reader_.Kept().HomeIconFound && !flags_.AutoPlayOn &&
      IsChromiumBrowser(p, class_name)) {
    const WindowHandle content = PageContentWindow(p, game_window_, class_name);
    if (content != 0) ResizeToContent(content);
  }
}

bool WindowTracker::LocateGame() {
  Platform& p = platform_;
  DesktopLook look = LookAtDesktop(p, tracking_.CachedGameWindow);
  if (look.primary_down) {
    // The user is dragging or clicking: the last read's look stands, with the pointer's news.
    look_.primary_down = true;
    look_.pointer = look.pointer;
    look_.pointer_known = look.pointer_known;
    return reader_.Kept().GameAreaLocated;
  }
  ImageBuffer last_picture = std::move(look_.capture);
  look_ = std::move(look);
  if (!ChooseGameWindow()) {
    tracking_.ResizedBrowser = 0;
    reader_.ForgetGameArea(true);
    return false;
  }
  if (look_.game_window != game_window_) LookAtGameWindow(p, look_, game_window_);
  const Rect rect = look_.game_rect;
  if (Width(rect) != Width(tracking_.PreviousWindowRect) ||
      Height(rect) != Height(tracking_.PreviousWindowRect)) {
    reader_.ForgetGameArea(false);
  }
  tracking_.GameWindowRect = tracking_.PreviousWindowRect = rect;
  if (!tracking_.TrackingStarted) {
    tracking_.TrackingStarted = true;
    tracking_.NewWindowTime = p.TickCount();
  }
  if (game_window_ != tracking_.LastGameWindow) {
    tracking_.ResizedBrowser = 0;
    reader_.ForgetGameArea(false);
    reader_.Kept().HomeIconFound = false;
    tracking_.NewGameWindow = true;
    tracking_.NewWindowTime = p.TickCount();
  }
  AdjustBrowser(look_.game_class);
  tracking_.LastGameWindow = game_window_;
  CaptureGame(std::move(last_picture));
  const bool adjusted = tracking_.ResizedBrowser != 0 && look_.Find(tracking_.ResizedBrowser);
  return reader_.FindGameArea(capture_, Width(rect), Height(rect), adjusted);
}

bool WindowTracker::CaptureGame(ImageBuffer picture) {
  Platform& p = platform_;
  const Rect rect = look_.game_rect;
  const Rect needed = reader_.NeededArea(Width(rect), Height(rect));
  if (needed == Rect{0, 0, Width(rect), Height(rect)}) {
    // The exclusive window rectangle is taken as an inclusive one, as the reader's offsets
    // expect.
    partial_capture_ = false;
    capture_.Clear();
    return CaptureScreenRegion(p, p.DesktopWindow(), rect, capture_);
  }
  // In a large window only the page, or the strip a search looks at, is copied; the rest of
  // the picture stays black.
  if (!partial_capture_ || picture.Width() != Width(rect) + 1 ||
      picture.Height() != Height(rect) + 1) {
    picture = ImageBuffer(Width(rect) + 1, Height(rect) + 1);
  } else if (partial_capture_ && captured_area_ != needed) {
    FillBlack(picture, captured_area_);
  }
  capture_ = std::move(picture);
  captured_area_ = needed;
  partial_capture_ = true;
  const Rect screen{rect.left + needed.left, rect.top + needed.top, rect.left + needed.right,
                    rect.top + needed.bottom};
  // Straight into the kept picture: no second copy of the page on every read.
  const bool copied =
      p.CaptureScreenRegionInto(p.DesktopWindow(), screen, capture_, {needed.left, needed.top});
  if (!copied) FillBlack(capture_, needed);
  return copied;
}

// The game window's place is the look's: only its pixels are taken again.
bool WindowTracker::Recapture() {
  if (game_window_ == 0 || look_.game_window != game_window_) {
    capture_.Clear();
    return false;
  }
  return CaptureGame(std::move(capture_));
}

bool WindowTracker::IsGameForegroundNow() {
  look_.foreground = platform_.GetForegroundWindow();
  return IsGameForeground();
}

bool WindowTracker::ActivateGameWindow() {
  const bool asked = platform_.SetForegroundWindow(game_window_);
  // Granted: the game is in front from now on, as far as this look goes.
  if (asked) look_.foreground = game_window_;
  return asked;
}

}  // namespace vm
