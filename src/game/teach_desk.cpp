#include "game/teach_desk.h"

#include "game/desktop_look.h"
#include "game/own_window_place.h"
#include "platform/window_capture.h"

namespace vm {

bool GameTeachDesk::LookAtGame(DesktopLook& look, std::string& why) {
  Platform& p = tracker_.System();
  look = LookAtDesktop(p, 0);
  if (look.browsers.empty()) {
    why = "No browser window is open: start the game in Chrome or Edge and try again.";
    return false;
  }
  WindowHandle window = look.browsers.front();
  for (const WindowHandle browser : look.browsers) {
    if (browser == tracker_.GameWindow()) window = browser;
  }
  if (!LookAtGameWindow(p, look, window)) {
    why = "The game's browser window went away.";
    return false;
  }
  return true;
}

bool GameTeachDesk::GameRect(Rect& out) {
  DesktopLook look;
  std::string why;
  if (!LookAtGame(look, why)) return false;
  out = look.game_rect;
  return true;
}

std::optional<Point> GameTeachDesk::PlaceBesideGame(const Rect& own) {
  Rect game;
  if (!GameRect(game)) return std::nullopt;
  return vm::PlaceBesideGame(own, game, tracker_.System().MonitorWorkAreas());
}

bool GameTeachDesk::CaptureGame(ImageBuffer& out, std::string& why) {
  Platform& p = tracker_.System();
  DesktopLook look;
  if (!LookAtGame(look, why)) return false;
  if (!look.covers.empty()) {
    why = "Another window covers the game: move it aside and press Capture again.";
    return false;
  }
  game_rect_ = look.game_rect;
  out.Clear();
  // The exclusive window rectangle taken as an inclusive one, as the tracker captures it.
  if (!CaptureScreenRegion(p, p.DesktopWindow(), game_rect_, out)) {
    why = "The game window could not be captured.";
    return false;
  }
  return true;
}

void GameTeachDesk::PointAt(Point in_capture) {
  Platform& p = tracker_.System();
  if (!pointer_saved_) pointer_saved_ = p.GetCursorPos(saved_pointer_);
  p.MovePointer({game_rect_.left + in_capture.x, game_rect_.top + in_capture.y});
}

void GameTeachDesk::PointerBack() {
  if (pointer_saved_) tracker_.System().MovePointer(saved_pointer_);
  pointer_saved_ = false;
}

}  // namespace vm
