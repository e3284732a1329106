#include "game/window_tracker.h"

#include <string>
#include <vector>

#include "game/browser_window.h"
#include "game/play_flags.h"
#include "game/screen_reader.h"
#include "platform/browser_rules.h"
#include "platform/mouse_input.h"
#include "platform/window_capture.h"
#include "platform/window_discovery.h"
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

// Short enough for the status pane; the instructions page lists the scalings that work.
std::string ScaleProblemText(double scale) {
  return "Scaling " + std::to_string(ScalePercent(scale)) + " % unusable";
}

}  // namespace

bool WindowTracker::CachedWindowUsable() const {
  Platform& p = ActivePlatform();
  const WindowHandle cached = tracking_.CachedGameWindow;
  return cached != 0 && p.IsWindow(cached) && p.IsWindowVisible(cached) &&
         !p.IsWindowMinimized(cached) && cached != p.DesktopWindow();
}

WindowHandle WindowTracker::ChooseBrowser(const std::vector<WindowHandle>& browsers) {
  Platform& p = ActivePlatform();
  const WindowHandle foreground = p.GetForegroundWindow();
  std::vector<BrowserView> views;
  for (WindowHandle window : browsers) {
    Rect rect;
    if (p.GetWindowRect(window, rect)) views.push_back({window, rect, window == foreground});
  }
  const Point origin = reader_.Origin();
  const bool located = origin.x != 0 || origin.y != 0;
  return browser_choice_.Choose(views, located ? tracking_.LastGameWindow : 0, p.TickCount());
}

bool WindowTracker::FindGameWindow() {
  game_window_ = 0;
  if (CachedWindowUsable()) {
    game_window_ = tracking_.CachedGameWindow;
    return true;
  }
  std::vector<WindowHandle> candidates;
  ListCandidateWindows(candidates);
  std::vector<WindowHandle> browsers;
  for (WindowHandle window : candidates) {
    if (IsBrowser(window)) browsers.push_back(window);
  }
  const WindowHandle window = ChooseBrowser(browsers);
  if (window == 0) return false;
  game_window_ = window;
  const Point origin = reader_.Origin();
  const bool origin_known = origin.x != 0 || origin.y != 0;
  if (origin_known && tracking_.CachedGameWindow == 0) {
    const Point at = WindowToScreen(window, origin.x, origin.y);
    if (TopLevelAncestor(ActivePlatform().WindowFromPoint(at)) == window) {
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
  Platform& p = ActivePlatform();
  Rect inner, outer;
  // Where the page is no child window, the browser window's own area holds it.
  const bool inner_known = content == game_window_ ? p.GetClientAreaRect(content, inner)
                                                   : p.GetWindowRect(content, inner);
  if (!inner_known || !p.GetWindowRect(game_window_, outer)) return;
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
  Platform& p = ActivePlatform();
  const double scale = p.WindowScale(game_window_);
  const ZoomForScale* zoom = ZoomForDisplayScale(scale);
  scale_problem_ = zoom == nullptr ? ScaleProblemText(scale) : std::string();
  if (tracking_.NewGameWindow && p.GetForegroundWindow() == game_window_ &&
      p.TickCount() - tracking_.NewWindowTime >= kZoomResetDelayMs && !flags_.AutoPlayOn) {
    tracking_.NewGameWindow = false;
    // At a scale no zoom step undoes, no zoom brings the page to its size.
    if (zoom != nullptr && TakesZoomKeys(class_name)) {
      SendZoom(*zoom);
    }
    return;
  }
  if (reader_.Kept().HomeIconFound && p.IsWindow(game_window_) && !flags_.AutoPlayOn &&
      IsChromiumBrowser(class_name)) {
    const WindowHandle content = PageContentWindow(game_window_, class_name);
    if (content != 0) ResizeToContent(content);
  }
}

bool WindowTracker::LocateGame() {
  if (IsPrimaryButtonDown()) return reader_.Kept().GameAreaLocated;
  Platform& p = ActivePlatform();
  if (!FindGameWindow()) {
    tracking_.ResizedBrowser = 0;
    reader_.ForgetGameArea(true);
    return false;
  }
  Rect rect;
  if (!p.GetWindowRect(game_window_, rect)) rect = {};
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
  AdjustBrowser(BrowserClassOf(game_window_));
  tracking_.LastGameWindow = game_window_;
  TakeWindowCapture(game_window_, capture_);
  const bool adjusted = tracking_.ResizedBrowser != 0 && p.IsWindow(tracking_.ResizedBrowser);
  return reader_.FindGameArea(capture_, Width(rect), Height(rect), adjusted);
}

bool WindowTracker::Recapture() {
  return TakeWindowCapture(game_window_, capture_);
}

bool WindowTracker::IsGameLocated() const {
  const Point origin = reader_.Origin();
  return game_window_ != 0 && origin.x != 0 && origin.y != 0;
}

bool WindowTracker::IsGameForeground() const {
  return IsGameLocated() && ActivePlatform().GetForegroundWindow() == game_window_;
}

bool WindowTracker::ActivateGameWindow() const {
  return ActivePlatform().SetForegroundWindow(game_window_);
}

}  // namespace vm
