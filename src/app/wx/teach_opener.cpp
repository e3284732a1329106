#include "app/wx/teach_opener.h"

#include <wx/window.h>

#include "app/play_cycle.h"
#include "game/game_screen.h"
#include "game/teach_desk.h"
#include "settings/file_locations.h"
#include "ui/wx/teach_window.h"

namespace vm {

TeachOpener::TeachOpener() = default;
TeachOpener::~TeachOpener() = default;

void TeachOpener::Open(wxWindow& main, GameScreen& screen, PlayCycle* cycle) {
  if (window_ != nullptr) {
    window_->Raise();
    return;
  }
  if (screen.Flags().AutoPlayOn && cycle != nullptr) cycle->ToggleAutoPlay();
  desk_ = std::make_unique<GameTeachDesk>(screen.Tracker(), screen.Pictures());
  main.Disable();
  window_ = new TeachWindow(
      &main, *desk_, PicturesFolder(), [this] { desk_->PicturesChanged(); },
      [this, &main] {
        window_ = nullptr;
        main.Enable();
      });
  window_->Show();
}

}  // namespace vm
