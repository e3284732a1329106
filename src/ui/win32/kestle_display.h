#pragma once

#include <string>
#include <vector>

#include "ui/game_hint.h"
#include "ui/hint_markers.h"
#include "ui/hint_picture.h"
#include "ui/win32/message_map.h"
#include "ui/win32/wnd.h"

namespace vm {

class GameScreen;

// The hint area of the main dialog: the picture of the button the game shows, or a thumbnail
// of its answer area, with a red arrow on what the hint or the play step chose. Painted from
// the portable hint picture, so both front ends show the same pixels.
class KestleDisplay : public CWnd {
 public:
  void SetScreenState(const std::string& state);
  void SetTargets(const std::vector<int>& targets);
  // The game whose pictures the display shows; none draws only the skin and the arrow.
  void ShowGame(const GameScreen* game) { game_ = game; }

  const std::string& ScreenStateText() const { return picture_.ScreenState(); }
  const HintMarkers& Markers() const { return picture_.Markers(); }

 protected:
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  MessageResult OnPaint(WPARAM wparam, LPARAM lparam);
  MessageResult OnEraseBkgnd(WPARAM wparam, LPARAM lparam);

  static const MessageEntry<KestleDisplay> kMessages[];

  HintPicture picture_;
  HintArt art_;
  const GameScreen* game_ = nullptr;
};

}  // namespace vm
