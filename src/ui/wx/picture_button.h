#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include "ui/button_pictures.h"

namespace vm {

// A play button drawn from four pictures (normal, under the pointer, pressed, disabled); a
// click inside it sends the parent a button event with the control's id.
class CBitmapBtn : public wxWindow {
 public:
  CBitmapBtn(wxWindow* parent, int id, const wxString& label);

  void LoadBitmaps(const ButtonPictureSet& set);
  const ButtonPictureSet& Pictures() const { return set_; }
  // The picture the button shows now.
  uint16_t ShownPicture() const;

  // Presses the button as a click would (for the program's own automation).
  void Click();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnDown(wxMouseEvent& event);
  void OnUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  ButtonPictureSet set_;
  wxBitmap pictures_[4];
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace vm
