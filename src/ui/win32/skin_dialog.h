#pragma once

#include <array>
#include <string>

#include "ui/pane_layout.h"
#include "ui/panes.h"
#include "ui/win32/bitmap_btn.h"
#include "ui/win32/dialog.h"
#include "ui/win32/gdi.h"
#include "ui/win32/message_map.h"

namespace vm {

// The main dialog's look: a full background picture, four gold picture buttons and six status
// texts painted straight onto the picture.
class CSkinDialog : public CDialog {
 public:
  CSkinDialog(UINT template_id, uint16_t background_id);

  // Stop pictures on the AutoPlay button while AutoPlay runs, with Show Hint and Play Hint
  // disabled; the AutoPlay pictures otherwise.
  virtual void SetAutoPlayLook(bool on);
  // Collapse or Expand pictures on the Collapse button.
  virtual void SetCollapseLook(bool expanded);

  // Stores a status text; false, changing nothing, for a pane that does not exist.
  bool SetPaneText(int pane, const std::string& text, bool redraw);
  const std::string& PaneText(int pane) const;
  EdgeRect PaneRect(int pane) const;

  bool IsExpanded() const { return expanded_; }
  CBitmapBtn& AutoPlayButton() { return autoplay_button_; }
  CBitmapBtn& PlayHintButton() { return play_hint_button_; }
  CBitmapBtn& ShowHintButton() { return show_hint_button_; }
  CBitmapBtn& CollapseButton() { return collapse_button_; }

 protected:
  BOOL OnInitDialog() override;
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  // Takes over the four buttons.
  virtual void BindControls();

  MessageResult OnPaint(WPARAM wparam, LPARAM lparam);
  MessageResult OnSize(WPARAM wparam, LPARAM lparam);
  MessageResult OnEraseBkgnd(WPARAM wparam, LPARAM lparam);

  void PaintSkin();
  void ExtendSkinEdges(CDC& dc, HDC skin, int top);
  void RedrawWhole();
  const CBitmap& Background() const { return background_; }

  bool expanded_ = false;
  int collapse_offset_ = 0;

 private:
  static const MessageEntry<CSkinDialog> kMessages[];

  CBitmapBtn autoplay_button_;
  CBitmapBtn play_hint_button_;
  CBitmapBtn show_hint_button_;
  CBitmapBtn collapse_button_;
  CFont pane_font_;
  PaneTexts pane_texts_;
  std::array<EdgeRect, kPaneCount> pane_rects_{};
  CBitmap background_;
  RECT client_{};
};

}  // namespace vm
