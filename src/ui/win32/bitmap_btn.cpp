#include "ui/win32/bitmap_btn.h"

#include <vector>

namespace vm {

const MessageEntry<CBitmapBtn> CBitmapBtn::kMessages[] = {
    OnMessage(WM_MOUSEMOVE, &CBitmapBtn::OnMouseMove),
    OnMessage(WM_CAPTURECHANGED, &CBitmapBtn::OnCaptureChanged),
    OnMessage(WM_KILLFOCUS, &CBitmapBtn::OnKillFocus),
    OnMessage(WM_SETCURSOR, &CBitmapBtn::OnSetCursor),
    OnMessage(WM_ERASEBKGND, &CBitmapBtn::OnEraseBkgnd),
};

bool CBitmapBtn::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result);
}

void CBitmapBtn::PreSubclassWindow() {
  const LONG_PTR style = GetWindowLongPtrA(hwnd_, GWL_STYLE);
  if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) highlighted_ = true;
  // Owner drawn, and out of the tab order: the buttons are worked with the mouse.
  SetWindowLongPtrA(hwnd_, GWL_STYLE, ((style & ~BS_TYPEMASK) | BS_OWNERDRAW) & ~WS_TABSTOP);
  Invalidate();
  // The system's own hand pointer; the old help program's cursor is gone from current systems.
  if (cursor_ == nullptr) cursor_ = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
}

bool CBitmapBtn::LoadBitmaps(uint16_t normal, uint16_t hover, uint16_t pressed, uint16_t disabled) {
  ids_ = {normal, hover, pressed, disabled};
  bool loaded = normal_.LoadPicture(normal);
  loaded = hover_.LoadPicture(hover) && loaded;
  loaded = pressed_.LoadPicture(pressed) && loaded;
  loaded = disabled_.LoadPicture(disabled) && loaded;
  highlighted_ = false;
  if (hwnd_ != nullptr && GetCapture() == hwnd_) ReleaseCapture();
  Invalidate(false);
  return loaded;
}

bool CBitmapBtn::LoadBitmaps(const ButtonPictureSet& set) {
  return LoadBitmaps(set.normal, set.hover, set.pressed, set.disabled);
}

bool CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const ButtonLook look = ChooseButtonLook((item.itemState & ODS_SELECTED) != 0, highlighted_,
                                           (item.itemState & ODS_DISABLED) != 0);
  const CBitmap* pictures[] = {&normal_, &hover_, &pressed_, &disabled_};
  const CBitmap& picture = *pictures[static_cast<int>(look)];
  CDC dc(item.hDC);
  const RECT& r = item.rcItem;
  if (picture.GetSafeHandle() == nullptr) {
    DrawPlainFace(dc, r, look);
    return true;
  }
  // Unscaled from the corner: a smaller button cuts the picture's right and bottom off.
  MemoryDC source(item.hDC);
  Selection selected(source.GetSafeHdc(), picture.GetSafeHandle());
  if (selected.ok()) {
    dc.BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, source.GetSafeHdc(), 0, 0,
              SRCCOPY);
  }
  return true;
}

void CBitmapBtn::DrawPlainFace(CDC& dc, const RECT& rect, ButtonLook look) const {
  const COLORREF faces[] = {RGB(212, 168, 60), RGB(236, 196, 92), RGB(170, 128, 40),
                            RGB(150, 150, 150)};
  dc.FillSolidRect(rect, faces[static_cast<int>(look)]);
  RECT edge = rect;
  DrawEdge(dc.GetSafeHdc(), &edge, look == ButtonLook::kPressed ? EDGE_SUNKEN : EDGE_RAISED,
           BF_RECT);
  const int length = GetWindowTextLengthA(hwnd_);
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1);
  GetWindowTextA(hwnd_, text.data(), length + 1);
  RECT text_rect = rect;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(look == ButtonLook::kDisabled ? RGB(90, 90, 90) : RGB(40, 24, 0));
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd_, WM_GETFONT, 0, 0));
  Selection font_selected(dc.GetSafeHdc(),
                          font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  dc.DrawText(text.data(), text_rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

MessageResult CBitmapBtn::OnMouseMove(WPARAM wparam, LPARAM) {
  Default();
  const bool primary_down = (wparam & MK_LBUTTON) != 0;
  if (primary_down && !highlighted_) return Handled();
  if (GetCapture() != hwnd_) {
    if (GetActiveWindow() != nullptr && GetParent(hwnd_) != nullptr) {
      highlighted_ = true;
      SetCapture(hwnd_);
      Invalidate(false);
    }
    return Handled();
  }
  POINT pointer{};
  GetCursorPos(&pointer);
  if (WindowFromPoint(pointer) != hwnd_) {
    if (highlighted_) {
      highlighted_ = false;
      Invalidate(false);
    }
    if (!primary_down) ReleaseCapture();
  }
  return Handled();
}

MessageResult CBitmapBtn::OnCaptureChanged(WPARAM, LPARAM) {
  if (highlighted_) {
    if (GetCapture() == hwnd_) ReleaseCapture();
    Invalidate(false);
  }
  return kNotHandled;
}

MessageResult CBitmapBtn::OnKillFocus(WPARAM, LPARAM) {
  Default();
  highlighted_ = false;
  Invalidate(false);
  return Handled();
}

MessageResult CBitmapBtn::OnSetCursor(WPARAM, LPARAM) {
  if (cursor_ == nullptr) return kNotHandled;
  SetCursor(cursor_);
  return Handled(TRUE);
}

MessageResult CBitmapBtn::OnEraseBkgnd(WPARAM, LPARAM) {
  return Handled(0);
}

}  // namespace vm
