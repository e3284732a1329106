#include "ui/wx/picture_button.h"

#include <wx/dcclient.h>

#include "ui/wx/wx_pictures.h"

namespace vm {

CBitmapBtn::CBitmapBtn(wxWindow* parent, int id, const wxString& label)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
  SetLabel(label);
  SetName(label);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_HAND));
  Bind(wxEVT_PAINT, &CBitmapBtn::OnPaint, this);
  Bind(wxEVT_ENTER_WINDOW, &CBitmapBtn::OnEnter, this);
  Bind(wxEVT_LEAVE_WINDOW, &CBitmapBtn::OnLeave, this);
  Bind(wxEVT_LEFT_DOWN, &CBitmapBtn::OnDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CBitmapBtn::OnDown, this);
  Bind(wxEVT_LEFT_UP, &CBitmapBtn::OnUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapBtn::OnCaptureLost, this);
}

void CBitmapBtn::LoadBitmaps(const ButtonPictureSet& set) {
  set_ = set;
  const uint16_t ids[4] = {set.normal, set.hover, set.pressed, set.disabled};
  for (int i = 0; i < 4; ++i) pictures_[i] = PictureBitmap(ids[i]);
  highlighted_ = false;
  if (HasCapture()) ReleaseMouse();
  pressed_ = false;
  Refresh(false);
}

uint16_t CBitmapBtn::ShownPicture() const {
  return PictureFor(set_, ChooseButtonLook(pressed_, highlighted_, !IsThisEnabled()));
}

void CBitmapBtn::Click() {
  if (!IsThisEnabled()) return;
  wxCommandEvent event(wxEVT_BUTTON, GetId());
  event.SetEventObject(this);
  ProcessWindowEvent(event);
}

// Unscaled from the top-left corner: a 104 x 32 button cuts the 106 x 33 picture.
void CBitmapBtn::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const ButtonLook look = ChooseButtonLook(pressed_, highlighted_, !IsThisEnabled());
  const wxBitmap& picture = pictures_[static_cast<int>(look)];
  if (picture.IsOk()) {
    dc.DrawBitmap(picture, 0, 0, false);
  } else {
    dc.SetBackground(*wxLIGHT_GREY_BRUSH);
    dc.Clear();
    dc.DrawLabel(GetLabel(), GetClientRect(), wxALIGN_CENTRE);
  }
}

void CBitmapBtn::OnEnter(wxMouseEvent& event) {
  if (!event.LeftIsDown() || highlighted_) {
    highlighted_ = true;
    Refresh(false);
  }
}

void CBitmapBtn::OnLeave(wxMouseEvent&) {
  if (highlighted_ && !HasCapture()) {
    highlighted_ = false;
    Refresh(false);
  }
}

void CBitmapBtn::OnDown(wxMouseEvent&) {
  pressed_ = true;
  if (!HasCapture()) CaptureMouse();
  Refresh(false);
}

void CBitmapBtn::OnUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  const bool was_pressed = pressed_;
  pressed_ = false;
  highlighted_ = GetClientRect().Contains(event.GetPosition());
  Refresh(false);
  if (was_pressed && highlighted_) Click();
}

void CBitmapBtn::OnCaptureLost(wxMouseCaptureLostEvent&) {
  pressed_ = false;
  highlighted_ = false;
  Refresh(false);
}

}  // namespace vm
