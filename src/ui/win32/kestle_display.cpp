#include "ui/win32/kestle_display.h"

#include "game/game_screen.h"
#include "settings/settings.h"
#include "ui/main_layout.h"
#include "ui/resource_ids.h"
#include "ui/win32/buffer_dc.h"

namespace vm {

const MessageEntry<KestleDisplay> KestleDisplay::kMessages[] = {
    OnMessage(WM_PAINT, &KestleDisplay::OnPaint),
    OnMessage(WM_ERASEBKGND, &KestleDisplay::OnEraseBkgnd),
};

KestleDisplay::KestleDisplay() {
  background_.LoadPicture(IDB_SKIN_BACKGROUND);
  arrow_.LoadPicture(IDB_HINT_ARROW);
}

bool KestleDisplay::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result);
}

void KestleDisplay::SetScreenState(const std::string& state) {
  if (state != state_) markers_.ScreenChanged();
  state_ = state;
  Invalidate(true);
}

void KestleDisplay::SetTargets(const std::vector<int>& targets) {
  if (game_ == nullptr) {
    markers_.SetTargets(targets, kNoAnswerPoint, {});
  } else {
    markers_.SetTargets(targets, game_->Flags().AnswerPoint.load(),
                        game_->Reader().Kept().AnswerAreaRect);
  }
  Invalidate(true);
}

MessageResult KestleDisplay::OnPaint(WPARAM, LPARAM) {
  CBufferDC dc(hwnd_);
  // The part of the skin the dialog has around the display, so the two join seamlessly.
  RECT window{};
  GetWindowRect(hwnd_, &window);
  MemoryDC skin(dc.GetSafeHdc());
  {
    Selection selected(skin.GetSafeHdc(), background_.GetSafeHandle());
    if (selected.ok()) {
      dc.BitBlt(0, 0, window.right - window.left, window.bottom - window.top, skin.GetSafeHdc(),
                kAdjustedHintDisplay.x, kAdjustedHintDisplay.y, SRCCOPY);
    } else {
      dc.FillSolidRect(dc.ClientRect(), RGB(16, 32, 72));
    }
  }
  if (state_.empty()) return Handled();
  DrawPicture(dc);
  const Point marker = markers_.Paint(Settings.AlwaysHint);
  if (marker != kNoMarker) arrow_.Draw(dc, marker.x - kArrowHotSpot, marker.y - kArrowHotSpot);
  return Handled();
}

void KestleDisplay::DrawPicture(CDC& dc) const {
  if (game_ == nullptr) return;
  const KeptReading& game = game_->Reader().Kept();
  const int button = PictureToShow(state_);
  CTransBmp picture;
  if (button >= 0) {
    if (!picture.CreateFromImage(game.ButtonPictures[static_cast<size_t>(button)])) return;
    const Point at = TargetPosition(button);
    picture.Draw(dc, at.x, at.y);
    return;
  }
  const Thumbnail thumbnail = AnswerThumbnail(game.AnswerAreaRect);
  if (thumbnail.width == 0 || !picture.CreateFromImage(game.AnswerAreaPicture)) return;
  picture.StretchDraw(dc, kThumbnailOrigin.x, kThumbnailOrigin.y, thumbnail.width,
                      thumbnail.height);
}

MessageResult KestleDisplay::OnEraseBkgnd(WPARAM, LPARAM) {
  return Handled(0);
}

}  // namespace vm
