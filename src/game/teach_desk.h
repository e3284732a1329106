#pragma once

#include <optional>

#include "game/desktop_look.h"
#include "game/teach_session.h"
#include "game/window_tracker.h"
#include "image/templates.h"

namespace vm {

// The live desktop for a teaching window: the browser the tracker follows (else the front-most
// browser) captured as the reader captures it, and the pointer moved through the platform.
class GameTeachDesk : public TeachDesk {
 public:
  // pictures: the run's, which the taught ones reach once saved.
  GameTeachDesk(WindowTracker& tracker, TemplateCache& pictures)
      : tracker_(tracker), pictures_(pictures) {}

  bool CaptureGame(ImageBuffer& out, std::string& why) override;
  void PointAt(Point in_capture) override;
  void PointerBack() override;
  // Inside one monitor's work area, as the main dialog steps aside.
  std::optional<Point> PlaceBesideGame(const Rect& own) override;
  // The taught pictures changed in the run's folder: the run reads them again, and the tracker
  // searches the browsers with them at once.
  void PicturesChanged() {
    pictures_.UseFolder(pictures_.Folder());
    tracker_.SearchAgain();
  }

 private:
  // The screen rectangle of the browser a capture would take (right and bottom exclusive);
  // false when there is none.
  bool GameRect(Rect& out);
  // The look with the game's browser chosen in it; false, saying why, when there is none.
  bool LookAtGame(DesktopLook& look, std::string& why);

  WindowTracker& tracker_;
  TemplateCache& pictures_;
  Rect game_rect_;  // of the last capture, on the screen
  Point saved_pointer_;
  bool pointer_saved_ = false;
};

}  // namespace vm
