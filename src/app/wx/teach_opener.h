#pragma once

#include <memory>

class wxWindow;

namespace vm {

class GameScreen;
class GameTeachDesk;
class PlayCycle;
class TeachWindow;

// Opens the teaching window over the main dialog, one at a time. AutoPlay is turned off and
// the main dialog takes no input while it is open, so nothing is clicked in the game.
class TeachOpener {
 public:
  TeachOpener();
  ~TeachOpener();
  void Open(wxWindow& main, GameScreen& screen, PlayCycle* cycle);

 private:
  std::unique_ptr<GameTeachDesk> desk_;
  TeachWindow* window_ = nullptr;
};

}  // namespace vm
