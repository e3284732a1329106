#include "ui/wx/kestle_display.h"

#include <wx/dcclient.h>

#include "game/game_screen.h"
#include "image/templates.h"
#include "settings/settings.h"
#include "ui/main_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/wx_pictures.h"

namespace vm {

KestleDisplay::KestleDisplay(wxWindow* parent, int id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
  SetName("hint display");
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &KestleDisplay::OnPaint, this);
}

void KestleDisplay::SetScreenState(const std::string& state) {
  picture_.SetScreenState(state);
  Refresh(false);
}

void KestleDisplay::SetTargets(const std::vector<int>& targets) {
  if (game_ == nullptr) {
    picture_.SetTargets(targets, kNoAnswerPoint, {});
  } else {
    picture_.SetTargets(targets, game_->Flags().AnswerPoint.load(),
                        game_->Reader().Kept().AnswerAreaRect);
  }
  Refresh(false);
}

// One bitmap per paint, so the display reaches the screen in one copy.
void KestleDisplay::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  static const KeptReading kNoGame;
  const KeptReading& game = game_ == nullptr ? kNoGame : game_->Reader().Kept();
  const HintSources sources{CachedTemplate(IDB_SKIN_BACKGROUND),
                            {kAdjustedHintDisplay.x, kAdjustedHintDisplay.y},
                            CachedTemplate(IDB_HINT_ARROW),
                            game.ButtonPictures,
                            game.AnswerAreaPicture,
                            game.AnswerAreaRect};
  const ImageBuffer shown =
      picture_.Paint(size.GetWidth(), size.GetHeight(), sources, Settings.AlwaysHint);
  const wxBitmap bitmap = ToWxBitmap(shown);
  if (bitmap.IsOk()) dc.DrawBitmap(bitmap, 0, 0, false);
}

}  // namespace vm
