#include "ui/wx/skin_dialog.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "ui/button_pictures.h"
#include "ui/resource_ids.h"
#include "ui/wx/wx_pictures.h"

namespace vm {
namespace {

// The skin's main colour, for a program built without its background picture.
const wxColour kMissingSkinColour(16, 32, 72);

wxColour ToWxColour(Colour c) {
  return wxColour(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

CSkinDialog::CSkinDialog(const wxString& title, uint16_t background_id)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX),
      background_(PictureBitmap(background_id)) {
  skin_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
  skin_->SetBackgroundStyle(wxBG_STYLE_PAINT);
  display_ = new KestleDisplay(skin_, IDC_HINT_DISPLAY);
  autoplay_ = new CBitmapBtn(skin_, IDC_AUTOPLAY, "AutoPlay");
  play_hint_ = new CBitmapBtn(skin_, IDC_PLAY_HINT, "Play Hint");
  show_hint_ = new CBitmapBtn(skin_, IDC_SHOW_HINT, "Show Hint");
  collapse_ = new CBitmapBtn(skin_, IDC_COLLAPSE, "Collapse");
  autoplay_->LoadBitmaps(AutoPlayPictures(false));
  play_hint_->LoadBitmaps(kPlayHintPictures);
  show_hint_->LoadBitmaps(kShowHintPictures);
  collapse_->LoadBitmaps(CollapsePictures(true));
  pane_font_ = wxFont(wxFontInfo(wxSize(0, -kPaneFontHeight)).FaceName("Arial"));
  skin_->Bind(wxEVT_PAINT, &CSkinDialog::OnPaint, this);
  skin_->Bind(wxEVT_SIZE, &CSkinDialog::OnSize, this);
}

CBitmapBtn& CSkinDialog::Button(int id) {
  switch (id) {
    case IDC_AUTOPLAY:
      return *autoplay_;
    case IDC_PLAY_HINT:
      return *play_hint_;
    case IDC_SHOW_HINT:
      return *show_hint_;
    default:
      return *collapse_;
  }
}

void CSkinDialog::SetAutoPlayLook(bool on) {
  autoplay_->LoadBitmaps(AutoPlayPictures(on));
  show_hint_->Enable(ShowHintEnabled(expanded_, on));
  play_hint_->Enable(!on);
  skin_->Refresh();
}

void CSkinDialog::SetCollapseLook(bool expanded) {
  collapse_->LoadBitmaps(CollapsePictures(expanded));
  skin_->Refresh();
}

bool CSkinDialog::SetPaneText(int pane, const std::string& text, bool redraw) {
  if (!pane_texts_.Set(pane, text)) return false;
  if (redraw) {
    const EdgeRect& r = pane_rects_[static_cast<size_t>(pane)];
    skin_->RefreshRect(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  }
  return true;
}

const std::string& CSkinDialog::PaneText(int pane) const {
  return pane_texts_.Get(pane);
}

EdgeRect CSkinDialog::PaneRect(int pane) const {
  return IsPane(pane) ? pane_rects_[static_cast<size_t>(pane)] : EdgeRect{};
}

void CSkinDialog::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(skin_);
  const wxSize client = skin_->GetClientSize();
  if (background_.IsOk()) {
    // Collapsed, the skin starts further down so the buttons keep their background.
    PaintSkin(dc, client, expanded_ ? 0 : collapse_offset_);
  } else {
    dc.SetBackground(wxBrush(kMissingSkinColour));
    dc.Clear();
  }
  dc.SetFont(pane_font_);
  dc.SetBackgroundMode(wxTRANSPARENT);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const std::string& text = pane_texts_.Get(pane);
    if (text.empty()) continue;
    const EdgeRect& r = pane_rects_[static_cast<size_t>(pane)];
    dc.SetTextForeground(ToWxColour(PaneColour(pane)));
    wxDCClipper clip(dc, wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    dc.DrawText(wxString::FromUTF8(text), r.left, r.top);
  }
}

// A client area larger than the picture (other window metrics than the sizes were chosen for)
// continues the picture's last column and last row instead of showing nothing.
void CSkinDialog::PaintSkin(wxDC& dc, const wxSize& client, int top) {
  const int rows = std::min(client.GetHeight(), background_.GetHeight() - top);
  const int columns = std::min(client.GetWidth(), background_.GetWidth());
  if (rows <= 0 || columns <= 0) return;
  wxMemoryDC skin(background_);
  dc.Blit(0, 0, columns, rows, &skin, 0, top);
  const int extra_width = client.GetWidth() - columns;
  const int extra_height = client.GetHeight() - rows;
  const int last_column = background_.GetWidth() - 1;
  const int last_row = background_.GetHeight() - 1;
  if (extra_width > 0)
    dc.StretchBlit(columns, 0, extra_width, rows, &skin, last_column, top, 1, rows);
  if (extra_height > 0)
    dc.StretchBlit(0, rows, columns, extra_height, &skin, 0, last_row, columns, 1);
  if (extra_width > 0 && extra_height > 0) {
    dc.StretchBlit(columns, rows, extra_width, extra_height, &skin, last_column, last_row, 1, 1);
  }
}

void CSkinDialog::OnSize(wxSizeEvent& event) {
  const wxSize client = skin_->GetClientSize();
  if (client.GetHeight() > 0) pane_rects_ = PaneRects(client.GetWidth(), client.GetHeight());
  skin_->Refresh();
  event.Skip();
}

}  // namespace vm
