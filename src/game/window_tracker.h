#pragma once

#include <string>
#include <vector>

#include "game/browser_choice.h"
#include "game/desktop_look.h"
#include "game/screen_reader.h"
#include "game/window_tracking.h"
#include "image/image_buffer.h"
#include "platform/platform.h"

namespace vm {

struct PlayFlags;

// Finds the browser window showing the game and follows it: keeps it while nothing covers the
// game, resets its zoom and sizes it to the page, and captures it for the reader. Each read
// starts with one look at the desktop; what the read needs to know of the desktop comes from
// that look, and the play actions click against it.
class WindowTracker {
 public:
  WindowTracker(Platform& platform, ScreenReader& reader, const PlayFlags& flags)
      : platform_(platform),
        reader_(reader),
        flags_(flags),
        browser_choice_(
            [this](const Rect& rect, ImageBuffer& out) {
              return platform_.CaptureScreenRegion(platform_.DesktopWindow(), rect, out);
            },
            reader) {}

  // Takes the read's look at the desktop, finds and captures the game window in it and has the
  // reader search the capture for the game. While the primary button is held only the pointer
  // and the button are looked at again.
  bool LocateGame();
  // The pictures the reader searches changed: a browser that showed no game is searched again
  // without waiting for its picture to change.
  void SearchAgain() { browser_choice_.Forget(); }
  // Takes a new capture of the game window where the last look saw it; false when none could
  // be taken.
  bool Recapture();

  // As the last look saw it.
  bool IsGameForeground() const { return IsGameLocated() && look_.foreground == game_window_; }
  // Asked of the system now, for a tick that takes no look of its own (the refocus check).
  bool IsGameForegroundNow();
  bool ActivateGameWindow();
  bool IsGameLocated() const { return game_window_ != 0 && reader_.OriginKnown(); }
  bool HasGameWindow() const { return game_window_ != 0; }
  WindowHandle GameWindow() const { return game_window_; }

  // The screenshot of the game window taken on the last read; a stored screenshot may be
  // put here instead.
  ImageBuffer& Capture() { return capture_; }
  const ImageBuffer& Capture() const { return capture_; }
  // The look at the desktop the last read started with.
  const DesktopLook& Look() const { return look_; }
  WindowTracking& Tracking() { return tracking_; }
  const WindowTracking& Tracking() const { return tracking_; }
  // Names the display scales that work while the game window's monitor has another; else
  // empty.
  const std::string& DisplayScaleProblem() const { return scale_problem_; }
  // The platform whose desktop the tracker follows.
  Platform& System() const { return platform_; }

 private:
  bool ChooseGameWindow();
  WindowHandle ChooseBrowser(const std::vector<WindowHandle>& browsers);
  void AdjustBrowser(const std::string& class_name);
  void ResizeToContent(WindowHandle content);
  // Captures the part of the game window the reader needs into the capture, which keeps the
  // picture given (the last read's) where the size is the window's.
  bool CaptureGame(ImageBuffer picture);

  Platform& platform_;
  ScreenReader& reader_;
  const PlayFlags& flags_;
  WindowTracking tracking_;
  WindowHandle game_window_ = 0;
  DesktopLook look_;
  ImageBuffer& capture_ = look_.capture;
  std::string scale_problem_;
  Rect captured_area_;  // of the game window in the capture, when not the whole window
  bool partial_capture_ = false;
  BrowserChoice browser_choice_;
};

}  // namespace vm
