#pragma once

#include "ui/win32/dialog.h"
#include "ui/win32/gdi.h"
#include "ui/win32/message_map.h"

namespace vm {

// "About Verimind": name, rights, the maker's web site and contact links, and the notices.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

  // Client rectangle of one of the two link areas.
  RECT LinkRect(int id) const;

 protected:
  BOOL OnInitDialog() override;
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  // The link at a client point: its control id, or 0.
  int LinkAt(POINT pointer) const;

  MessageResult OnPaint(WPARAM wparam, LPARAM lparam);
  MessageResult OnSetCursor(WPARAM wparam, LPARAM lparam);
  MessageResult OnLButtonDown(WPARAM wparam, LPARAM lparam);

  static const MessageEntry<CAboutDlg> kMessages[];

  CFont notice_font_;
};

}  // namespace vm
