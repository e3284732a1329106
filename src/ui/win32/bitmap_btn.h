#pragma once

#include <string>

#include "ui/button_pictures.h"
#include "ui/win32/gdi.h"
#include "ui/win32/message_map.h"
#include "ui/win32/wnd.h"

namespace vm {

// A push button drawn from four pictures (normal, under the pointer, pressed, disabled) that
// lights up while the pointer is over it.
class CBitmapBtn : public CWnd {
 public:
  // Replaces the four pictures; the button forgets any highlight and lets the pointer go.
  bool LoadBitmaps(uint16_t normal, uint16_t hover, uint16_t pressed, uint16_t disabled);
  bool LoadBitmaps(const ButtonPictureSet& set);

  bool DrawItem(const DRAWITEMSTRUCT& item) override;

  bool Highlighted() const { return highlighted_; }
  const ButtonPictureSet& Pictures() const { return ids_; }

 protected:
  void PreSubclassWindow() override;
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  MessageResult OnMouseMove(WPARAM wparam, LPARAM lparam);
  MessageResult OnCaptureChanged(WPARAM wparam, LPARAM lparam);
  MessageResult OnKillFocus(WPARAM wparam, LPARAM lparam);
  MessageResult OnSetCursor(WPARAM wparam, LPARAM lparam);
  MessageResult OnEraseBkgnd(WPARAM wparam, LPARAM lparam);

  // Drawn when a picture is missing, so the button stays usable and readable.
  void DrawPlainFace(CDC& dc, const RECT& rect, ButtonLook look) const;

  static const MessageEntry<CBitmapBtn> kMessages[];

  CBitmap normal_;
  CBitmap hover_;
  CBitmap pressed_;
  CBitmap disabled_;
  ButtonPictureSet ids_;
  bool highlighted_ = false;
  HCURSOR cursor_ = nullptr;
};

}  // namespace vm
