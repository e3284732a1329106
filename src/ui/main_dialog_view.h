#pragma once

#include <string>
#include <vector>

#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

// What the program shows in and asks of the main dialog, the same on every front end.
class MainDialogView {
 public:
  virtual ~MainDialogView() = default;
  // Stores a status text; false for a pane that does not exist.
  virtual bool SetPaneText(int pane, const std::string& text, bool redraw) = 0;
  // Stop pictures on the AutoPlay button and the hint buttons disabled while on.
  virtual void SetAutoPlayLook(bool on) = 0;
  // The hint display's screen state and targets.
  virtual void ShowScreenState(const std::string& state) = 0;
  virtual void ShowTargets(const std::vector<int>& targets) = 0;
  // Whether the window is the AutoPlay button (a pointer held there never stops AutoPlay).
  virtual bool IsAutoPlayButton(WindowHandle window) = 0;
  // Into the notification area; the window stays where there is none to bring it back from.
  virtual void HideToTray() = 0;
  // The outer rectangle on the screen, right and bottom exclusive; false while hidden or
  // minimised.
  virtual bool OwnWindowRect(Rect& out) = 0;
  // Moves the outer top-left corner to the screen point, the size kept.
  virtual void MoveOwnWindow(Point top_left) = 0;
  // Whether another window of this program (options, About, bug report) is the active one.
  virtual bool OtherOwnWindowActive() = 0;
};

}  // namespace vm
