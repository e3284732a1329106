#include "ui/win32/skin_dialog.h"

#include <algorithm>

#include "ui/button_pictures.h"
#include "ui/resource_ids.h"

namespace vm {
namespace {

// The skin's main colour, for a program built without its background picture.
constexpr COLORREF kMissingSkinColour = RGB(16, 32, 72);

}  // namespace

const MessageEntry<CSkinDialog> CSkinDialog::kMessages[] = {
    OnMessage(WM_PAINT, &CSkinDialog::OnPaint),
    OnMessage(WM_SIZE, &CSkinDialog::OnSize),
    OnMessage(WM_ERASEBKGND, &CSkinDialog::OnEraseBkgnd),
};

CSkinDialog::CSkinDialog(UINT template_id, uint16_t background_id) : CDialog(template_id) {
  background_.LoadPicture(background_id);
}

bool CSkinDialog::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result) ||
         CDialog::ProcessMessage(message, wparam, lparam, result);
}

void CSkinDialog::BindControls() {
  autoplay_button_.SubclassDlgItem(IDC_AUTOPLAY, hwnd_);
  play_hint_button_.SubclassDlgItem(IDC_PLAY_HINT, hwnd_);
  show_hint_button_.SubclassDlgItem(IDC_SHOW_HINT, hwnd_);
  collapse_button_.SubclassDlgItem(IDC_COLLAPSE, hwnd_);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  BindControls();
  ::GetClientRect(hwnd_, &client_);
  pane_rects_ = PaneRects(client_.right, client_.bottom);
  expanded_ = true;
  autoplay_button_.LoadBitmaps(AutoPlayPictures(false));
  play_hint_button_.LoadBitmaps(kPlayHintPictures);
  show_hint_button_.LoadBitmaps(kShowHintPictures);
  collapse_button_.LoadBitmaps(CollapsePictures(true));
  return TRUE;
}

void CSkinDialog::SetAutoPlayLook(bool on) {
  autoplay_button_.LoadBitmaps(AutoPlayPictures(on));
  EnableDlgItem(IDC_SHOW_HINT, ShowHintEnabled(expanded_, on));
  EnableDlgItem(IDC_PLAY_HINT, !on);
  RedrawWhole();
}

void CSkinDialog::SetCollapseLook(bool expanded) {
  collapse_button_.LoadBitmaps(CollapsePictures(expanded));
  RedrawWhole();
}

// The buttons as well: the dialog clips its children, so they are not repainted with it.
void CSkinDialog::RedrawWhole() {
  UpdateWindow(hwnd_);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CSkinDialog::SetPaneText(int pane, const std::string& text, bool redraw) {
  if (!pane_texts_.Set(pane, text)) return false;
  if (redraw && hwnd_ != nullptr) {
    const RECT r = ToRECT(pane_rects_[static_cast<size_t>(pane)]);
    InvalidateRect(hwnd_, &r, TRUE);
  }
  return true;
}

const std::string& CSkinDialog::PaneText(int pane) const {
  return pane_texts_.Get(pane);
}

EdgeRect CSkinDialog::PaneRect(int pane) const {
  return IsPane(pane) ? pane_rects_[static_cast<size_t>(pane)] : EdgeRect{};
}

MessageResult CSkinDialog::OnPaint(WPARAM, LPARAM) {
  PaintSkin();
  return Handled();
}

void CSkinDialog::PaintSkin() {
  CPaintDC dc(hwnd_);
  MemoryDC skin(dc.GetSafeHdc());
  {
    Selection selected(skin.GetSafeHdc(), background_.GetSafeHandle());
    ::GetClientRect(hwnd_, &client_);
    if (selected.ok()) {
      const int top = expanded_ ? 0 : collapse_offset_;
      dc.BitBlt(0, 0, client_.right, client_.bottom, skin.GetSafeHdc(), 0, top, SRCCOPY);
      ExtendSkinEdges(dc, skin.GetSafeHdc(), top);
    } else {
      dc.FillSolidRect(client_, kMissingSkinColour);
    }
  }
  if (pane_font_.GetSafeHandle() == nullptr) {
    pane_font_.Create(kPaneFontHeight, 0, kPaneFontWeight, "Arial");
  }
  Selection font(dc.GetSafeHdc(), pane_font_.GetSafeHandle());
  dc.SetBkMode(TRANSPARENT);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const std::string& text = pane_texts_.Get(pane);
    if (text.empty()) continue;
    RECT r = ToRECT(pane_rects_[static_cast<size_t>(pane)]);
    dc.SetTextColor(PaneColour(pane));
    dc.DrawText(text, r, DT_SINGLELINE | DT_LEFT | DT_TOP);
  }
}

// A client area larger than the picture (window metrics other than the ones the sizes were
// chosen for) continues the picture's last column and last row instead of showing black.
void CSkinDialog::ExtendSkinEdges(CDC& dc, HDC skin, int top) {
  const SIZE size = background_.GetSize();
  const int rows = size.cy - top;
  if (rows <= 0) return;
  const int width = std::min<int>(client_.right, size.cx);
  const int height = std::min<int>(client_.bottom, rows);
  const int extra_width = client_.right - width;
  const int extra_height = client_.bottom - height;
  const int last_column = size.cx - 1;
  const int last_row = size.cy - 1;
  if (extra_width > 0) {
    dc.StretchBlt(width, 0, extra_width, height, skin, last_column, top, 1, height, SRCCOPY);
  }
  if (extra_height > 0) {
    dc.StretchBlt(0, height, width, extra_height, skin, 0, last_row, width, 1, SRCCOPY);
  }
  if (extra_width > 0 && extra_height > 0) {
    dc.StretchBlt(width, height, extra_width, extra_height, skin, last_column, last_row, 1, 1,
                  SRCCOPY);
  }
}

MessageResult CSkinDialog::OnSize(WPARAM, LPARAM lparam) {
  if (HIWORD(lparam) > 0) {
    ::GetClientRect(hwnd_, &client_);
    pane_rects_ = PaneRects(client_.right, client_.bottom);
  }
  return kNotHandled;
}

MessageResult CSkinDialog::OnEraseBkgnd(WPARAM, LPARAM) {
  return Handled(0);
}

}  // namespace vm
