#include "ui/wx/kestle_display.h"

#include <wx/dcclient.h>

#include "game/play_flags.h"
#include "game/reading_state.h"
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
  picture_.SetTargets(targets, AnswerPoint.load(), AnswerAreaRect);
  Refresh(false);
}

// One bitmap per paint, so the display reaches the screen in one copy.
void KestleDisplay::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const HintSources sources{CachedTemplate(IDB_SKIN_BACKGROUND),
                            {kAdjustedHintDisplay.x, kAdjustedHintDisplay.y},
                            CachedTemplate(IDB_HINT_ARROW),
                            ButtonPictures,
                            AnswerAreaPicture,
                            AnswerAreaRect};
  const ImageBuffer shown =
      picture_.Paint(size.GetWidth(), size.GetHeight(), sources, Settings.AlwaysHint);
  const wxBitmap bitmap = ToWxBitmap(shown);
  if (bitmap.IsOk()) dc.DrawBitmap(bitmap, 0, 0, false);
}

}  // namespace vm
