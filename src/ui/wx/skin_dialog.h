#pragma once

#include <array>
#include <string>

#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/edge_rect.h"
#include "ui/pane_layout.h"
#include "ui/panes.h"
#include "ui/wx/kestle_display.h"
#include "ui/wx/picture_button.h"

namespace vm {

// The skinned main window: the background picture, the four picture buttons, the hint display
// and the six status panes painted on the skin.
class CSkinDialog : public wxFrame {
 public:
  CSkinDialog(const wxString& title, uint16_t background_id);

  bool SetPaneText(int pane, const std::string& text, bool redraw);
  const std::string& PaneText(int pane) const;
  EdgeRect PaneRect(int pane) const;

  virtual void SetAutoPlayLook(bool on);
  virtual void SetCollapseLook(bool expanded);

  wxPanel* Skin() { return skin_; }
  KestleDisplay& HintDisplay() { return *display_; }
  CBitmapBtn& Button(int id);
  bool Expanded() const { return expanded_; }
  const wxBitmap& Background() const { return background_; }

 protected:
  bool expanded_ = true;
  int collapse_offset_ = 0;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void PaintSkin(wxDC& dc, const wxSize& client, int top);

  wxBitmap background_;
  wxPanel* skin_ = nullptr;
  KestleDisplay* display_ = nullptr;
  CBitmapBtn* autoplay_ = nullptr;
  CBitmapBtn* play_hint_ = nullptr;
  CBitmapBtn* show_hint_ = nullptr;
  CBitmapBtn* collapse_ = nullptr;
  PaneTexts pane_texts_;
  std::array<EdgeRect, kPaneCount> pane_rects_{};
  wxFont pane_font_;
};

}  // namespace vm
