#pragma once

#include <string>
#include <vector>

#include "ui/hint_markers.h"
#include "ui/win32/gdi.h"
#include "ui/win32/message_map.h"
#include "ui/win32/trans_bmp.h"
#include "ui/win32/wnd.h"

namespace vm {

class GameScreen;

// The hint area of the main dialog: the picture of the button the game shows, or a thumbnail
// of its answer area, with a red arrow on what the hint or the play step chose.
class KestleDisplay : public CWnd {
 public:
  KestleDisplay();

  void SetScreenState(const std::string& state);
  void SetTargets(const std::vector<int>& targets);
  // The game whose pictures the display shows; none draws only the skin and the arrow.
  void ShowGame(const GameScreen* game) { game_ = game; }

  const std::string& ScreenStateText() const { return state_; }
  const HintMarkers& Markers() const { return markers_; }

 protected:
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  MessageResult OnPaint(WPARAM wparam, LPARAM lparam);
  MessageResult OnEraseBkgnd(WPARAM wparam, LPARAM lparam);
  void DrawPicture(CDC& dc) const;

  static const MessageEntry<KestleDisplay> kMessages[];

  std::string state_;
  CBitmap background_;
  HintMarkers markers_;
  CTransBmp arrow_;
  const GameScreen* game_ = nullptr;
};

}  // namespace vm
