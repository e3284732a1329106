#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

#include "ui/game_hint.h"
#include "ui/hint_picture.h"

namespace vm {
class GameScreen;
}

namespace vm {

// The hint area of the main dialog, painted from the portable hint picture.
class KestleDisplay : public wxWindow {
 public:
  KestleDisplay(wxWindow* parent, int id);

  void SetScreenState(const std::string& state);
  void SetTargets(const std::vector<int>& targets);
  // The game whose pictures the display shows; none draws only the skin and the arrow.
  void ShowGame(const GameScreen* game) { game_ = game; }

  const HintPicture& Picture() const { return picture_; }

 private:
  void OnPaint(wxPaintEvent& event);

  HintPicture picture_;
  HintArt art_;
  const GameScreen* game_ = nullptr;
};

}  // namespace vm
