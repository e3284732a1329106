#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/panes.h"

namespace vm {

// What the play cycle shows and asks of the main dialog.
class PlayCycleView {
 public:
  virtual ~PlayCycleView() = default;
  // pane is one of ui/panes.h; false for a pane that does not exist.
  virtual bool SetPaneText(int pane, const std::string& text, bool redraw) = 0;
  // Stop pictures on the AutoPlay button and the hint buttons disabled while on.
  virtual void SetAutoPlayLook(bool on) = 0;
  // The hint display.
  virtual void SetScreenState(const std::string& state) = 0;
  virtual void SetTargets(const std::vector<int>& targets) = 0;
  // Whether the window is the dialog's AutoPlay button (a hold there never stops AutoPlay).
  virtual bool IsAutoPlayButton(WindowHandle window) = 0;
  // Hides the dialog into the notification area.
  virtual void HideToTray() = 0;
  // Whether a window of this program other than the main dialog (options, About, bug report)
  // is the active one: the user is typing there, so the game must not take the focus.
  virtual bool OwnWindowActive() = 0;
  // The dialog's outer rectangle on the screen (right and bottom exclusive); false while it
  // is hidden, minimised or there is none.
  virtual bool OwnWindowRect(Rect&) { return false; }
  // Moves the dialog's outer top-left corner to the screen point, its size kept.
  virtual void MoveOwnWindow(Point) {}
  // Whether this program's bug-report window is open: while the user writes a report the game
  // is neither read nor reported on.
  virtual bool ReportWindowOpen() { return false; }
};

// The local date-time in whole seconds; only differences and time-of-day formatting matter.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowSeconds() = 0;
};

}  // namespace vm
