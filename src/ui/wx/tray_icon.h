#pragma once

#include <wx/taskbar.h>

namespace vm {

// The notification-area icon of the hidden main window: double-click restores it, the right
// button opens the menu with Restore, Options and Exit, whose commands go to the window.
class TrayIcon : public wxTaskBarIcon {
 public:
  explicit TrayIcon(wxWindow* owner);

  bool Add(const wxIcon& icon);
  void Remove();
  bool Shown() const { return shown_; }
  // The menu the right button opens; the caller owns it.
  wxMenu* PopupMenu() { return CreatePopupMenu(); }

 protected:
  wxMenu* CreatePopupMenu() override;

 private:
  void OnDoubleClick(wxTaskBarIconEvent& event);
  void OnMenuCommand(wxCommandEvent& event);

  wxWindow* owner_;
  bool shown_ = false;
};

}  // namespace vm
