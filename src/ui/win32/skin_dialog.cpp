#include "ui/win32/skin_dialog.h"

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
  if (!IsPane(pane)) return false;
  pane_texts_[static_cast<size_t>(pane)] = text;
  if (redraw && hwnd_ != nullptr) {
    const RECT r = ToRECT(pane_rects_[static_cast<size_t>(pane)]);
    InvalidateRect(hwnd_, &r, TRUE);
  }
  return true;
}

const std::string& CSkinDialog::PaneText(int pane) const {
  static const std::string kNone;
  return IsPane(pane) ? pane_texts_[static_cast<size_t>(pane)] : kNone;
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
    SelectGuard selected(skin.GetSafeHdc(), background_.GetSafeHandle());
    ::GetClientRect(hwnd_, &client_);
    if (selected.ok()) {
      dc.BitBlt(0, 0, client_.right, client_.bottom, skin.GetSafeHdc(), 0,
                expanded_ ? 0 : collapse_offset_, SRCCOPY);
    } else {
      dc.FillSolidRect(client_, kMissingSkinColour);
    }
  }
  if (pane_font_.GetSafeHandle() == nullptr) {
    pane_font_.Create(kPaneFontHeight, 0, kPaneFontWeight, "Arial");
  }
  SelectGuard font(dc.GetSafeHdc(), pane_font_.GetSafeHandle());
  dc.SetBkMode(TRANSPARENT);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const std::string& text = pane_texts_[static_cast<size_t>(pane)];
    if (text.empty()) continue;
    RECT r = ToRECT(pane_rects_[static_cast<size_t>(pane)]);
    dc.SetTextColor(PaneColour(pane));
    dc.DrawText(text, r, DT_SINGLELINE | DT_LEFT | DT_TOP);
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
