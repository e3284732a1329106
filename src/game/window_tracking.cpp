#include "game/window_tracking.h"

#include <string>
#include <vector>

#include "game/browser_window.h"
#include "game/captured_window.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "platform/browser_rules.h"
#include "platform/mouse_input.h"
#include "platform/window_discovery.h"
#include "platform/window_geometry.h"

namespace vm {

bool NewGameWindow = false;
uint32_t NewWindowTime = 0;
WindowHandle LastGameWindow = 0;
Rect GameWindowRect;
Rect PreviousWindowRect;
WindowHandle ResizedBrowser = 0;
WindowHandle CachedGameWindow = 0;
bool TrackingStarted = false;

void ResetWindowTracking() {
  NewGameWindow = false;
  NewWindowTime = 0;
  LastGameWindow = 0;
  GameWindowRect = PreviousWindowRect = {};
  ResizedBrowser = 0;
  CachedGameWindow = 0;
  TrackingStarted = false;
}

namespace {

bool CachedWindowUsable() {
  Platform& p = ActivePlatform();
  return CachedGameWindow != 0 && p.IsWindow(CachedGameWindow) &&
         p.IsWindowVisible(CachedGameWindow) && !p.IsWindowMinimized(CachedGameWindow) &&
         CachedGameWindow != p.DesktopWindow();
}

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

WindowHandle GameScreen::ChooseBrowser(const std::vector<WindowHandle>& browsers) {
  // With one browser there is nothing to choose; with more, the front-most one showing the
  // game wins, and the front-most one is taken only when none shows it (e.g. before its zoom).
  if (browsers.size() > 1) {
    for (WindowHandle window : browsers) {
      if (ShowsGame(window)) return window;
    }
  }
  return browsers.empty() ? 0 : browsers.front();
}

bool GameScreen::FindGameWindow() {
  game_window_ = 0;
  if (CachedWindowUsable()) {
    game_window_ = CachedGameWindow;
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
  const bool origin_known = origin_.x != 0 || origin_.y != 0;
  if (origin_known && CachedGameWindow == 0) {
    const Point at = WindowToScreen(window, origin_.x, origin_.y);
    if (TopLevelAncestor(ActivePlatform().WindowFromPoint(at)) == window) {
      CachedGameWindow = window;
    }
  }
  if (origin_known && CachedGameWindow != window) {
    // Something covers the game area of the chosen browser.
    CachedGameWindow = 0;
    game_window_ = 0;
    return false;
  }
  return true;
}

void GameScreen::ResizeToContent(WindowHandle content) {
  Platform& p = ActivePlatform();
  Rect inner, outer;
  // Where the page is no child window, the browser window's own area holds it.
  const bool inner_known = content == game_window_ ? p.GetClientAreaRect(content, inner)
                                                   : p.GetWindowRect(content, inner);
  if (!inner_known || !p.GetWindowRect(game_window_, outer)) return;
  ResizedBrowser = game_window_;
  const int32_t target_width = Width(outer) - Width(inner) + kPageWidth;
  if (Height(inner) != kPageHeight) {
    p.ResizeWindow(game_window_, target_width - 5, Height(outer) - Height(inner) + kPageHeight);
  } else if (Width(inner) > kPageWidth) {
    p.ResizeWindow(game_window_, target_width - 5, Height(outer));
  } else if (Width(inner) < kPageWidth) {
    p.ResizeWindow(game_window_, target_width, Height(outer));
  }
}

void GameScreen::AdjustBrowser(const std::string& class_name) {
  Platform& p = ActivePlatform();
  const double scale = p.WindowScale(game_window_);
  const ZoomForScale* zoom = ZoomForDisplayScale(scale);
  scale_problem_ = zoom == nullptr ? ScaleProblemText(scale) : std::string();
  if (NewGameWindow && p.GetForegroundWindow() == game_window_ &&
      p.TickCount() - NewWindowTime >= kZoomResetDelayMs && !AutoPlayOn) {
    NewGameWindow = false;
    // At a scale no zoom step undoes, no zoom brings the page to its size.
    if (zoom != nullptr && TakesZoomKeys(class_name)) {
      SendZoom(*zoom);
    }
    return;
  }
  if (HomeIconFound && p.IsWindow(game_window_) && !AutoPlayOn && IsChromiumBrowser(class_name)) {
    const WindowHandle content = PageContentWindow(game_window_, class_name);
    if (content != 0) ResizeToContent(content);
  }
}

bool GameScreen::LocateGame() {
  if (IsPrimaryButtonDown()) return GameAreaLocated;
  Platform& p = ActivePlatform();
  if (!FindGameWindow()) {
    ResizedBrowser = 0;
    HomeIconFound = GameAreaLocated = false;
    origin_ = {0, 0};
    return false;
  }
  Rect rect;
  if (!p.GetWindowRect(game_window_, rect)) rect = {};
  if (Width(rect) != Width(PreviousWindowRect) || Height(rect) != Height(PreviousWindowRect)) {
    GameAreaLocated = false;
  }
  GameWindowRect = PreviousWindowRect = rect;
  if (!TrackingStarted) {
    TrackingStarted = true;
    NewWindowTime = p.TickCount();
  }
  if (game_window_ != LastGameWindow) {
    ResizedBrowser = 0;
    HomeIconFound = GameAreaLocated = false;
    NewGameWindow = true;
    NewWindowTime = p.TickCount();
  }
  AdjustBrowser(BrowserClassOf(game_window_));
  LastGameWindow = game_window_;
  TakeWindowCapture(game_window_, WindowCapture);
  const bool adjusted = ResizedBrowser != 0 && p.IsWindow(ResizedBrowser);
  return FindGameArea(Width(rect), Height(rect), adjusted);
}

std::string GameScreen::ReadScreen() {
  if (!LocateGame()) {
    ResetQuestionFlags();
    AnswerPoint = kNoAnswerPoint;
    return InitialScreenState;
  }
  if (!state_started_) {
    ResetScreenState();
    state_started_ = true;
  }
  if (IsPrimaryButtonDown()) return KeptScreenState;
  return ReadLocatedScreen();
}

bool GameScreen::IsGameForeground() const {
  return IsGameLocated() && ActivePlatform().GetForegroundWindow() == game_window_;
}

bool GameScreen::ActivateGameWindow() const {
  return ActivePlatform().SetForegroundWindow(game_window_);
}

}  // namespace vm
