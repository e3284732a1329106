#pragma once

#include <string>
#include <vector>

#include "game/browser_choice.h"
#include "game/window_tracking.h"
#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

class ScreenReader;
struct PlayFlags;

// Finds the browser window showing the game and follows it: keeps it while nothing covers the
// game, resets its zoom and sizes it to the page, and captures it for the reader.
class WindowTracker {
 public:
  WindowTracker(ScreenReader& reader, const PlayFlags& flags) : reader_(reader), flags_(flags) {}

  bool FindGameWindow();
  // Finds and captures the game window and has the reader search the capture for the game.
  bool LocateGame();
  // Takes a new capture of the game window; false when none could be taken.
  bool Recapture();

  bool IsGameForeground() const;
  bool ActivateGameWindow() const;
  bool IsGameLocated() const;
  bool HasGameWindow() const { return game_window_ != 0; }
  WindowHandle GameWindow() const { return game_window_; }

  // The screenshot of the game window taken on the last read; a stored screenshot may be
  // put here instead.
  ImageBuffer& Capture() { return capture_; }
  const ImageBuffer& Capture() const { return capture_; }
  WindowTracking& Tracking() { return tracking_; }
  const WindowTracking& Tracking() const { return tracking_; }
  // Names the display scales that work while the game window's monitor has another; else
  // empty.
  const std::string& DisplayScaleProblem() const { return scale_problem_; }

 private:
  WindowHandle ChooseBrowser(const std::vector<WindowHandle>& browsers);
  bool CachedWindowUsable() const;
  void AdjustBrowser(const std::string& class_name);
  void ResizeToContent(WindowHandle content);

  ScreenReader& reader_;
  const PlayFlags& flags_;
  WindowTracking tracking_;
  WindowHandle game_window_ = 0;
  ImageBuffer capture_;
  std::string scale_problem_;
  BrowserChoice browser_choice_{[](const Rect& rect, ImageBuffer& out) {
    Platform& p = ActivePlatform();
    return p.CaptureScreenRegion(p.DesktopWindow(), rect, out);
  }};
};

}  // namespace vm
