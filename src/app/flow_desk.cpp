#include "app/flow_desk.h"

#include "game/desktop_look.h"
#include "game/window_tracker.h"
#include "platform/window_capture.h"

namespace vm {

bool GameFlowDesk::CaptureGame(ImageBuffer& out, std::string& why) {
  DesktopLook look = LookAtDesktop(platform_);
  WindowHandle window = tracker_.HasGameWindow() ? tracker_.GameWindow() : 0;
  if (window == 0 || look.Find(window) == nullptr) {
    window = look.browsers.empty() ? 0 : look.browsers.front();
  }
  if (window == 0) {
    why = "no browser window is shown.";
    return false;
  }
  LookAtGameWindow(platform_, look, window);
  if (!look.covers.empty()) {
    why = "another window lies over the game; move it away and capture again.";
    return false;
  }
  captured_ = look.game_rect;
  // Inclusive of the exclusive rectangle, as the reader's capture is taken.
  if (!CaptureScreenRegion(platform_.DesktopWindow(), captured_, out)) {
    why = "the screen could not be copied.";
    return false;
  }
  return true;
}

bool GameFlowDesk::PointAt(Point in_capture) {
  if (!pointer_saved_) pointer_saved_ = platform_.GetCursorPos(pointer_before_);
  return platform_.MovePointer({captured_.left + in_capture.x, captured_.top + in_capture.y});
}

void GameFlowDesk::PointerBack() {
  if (pointer_saved_) platform_.MovePointer(pointer_before_);
  pointer_saved_ = false;
}

}  // namespace vm
