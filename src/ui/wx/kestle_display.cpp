#include "ui/wx/kestle_display.h"

#include <wx/dcclient.h>

#include "settings/settings.h"
#include "ui/game_hint.h"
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
  SetGameHintTargets(picture_, targets, game_);
  Refresh(false);
}

// One bitmap per paint, so the display reaches the screen in one copy.
void KestleDisplay::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const ImageBuffer shown = picture_.Paint(size.GetWidth(), size.GetHeight(),
                                           GameHintSources(art_, game_), Settings.AlwaysHint);
  const wxBitmap bitmap = ToWxBitmap(shown);
  if (bitmap.IsOk()) dc.DrawBitmap(bitmap, 0, 0, false);
}

}  // namespace vm
