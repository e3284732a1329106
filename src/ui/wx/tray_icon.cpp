#include "ui/wx/tray_icon.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "ui/resource_ids.h"
#include "ui/wx/command_ids.h"

namespace vm {

TrayIcon::TrayIcon(wxWindow* owner) : owner_(owner) {
  Bind(wxEVT_TASKBAR_LEFT_DCLICK, &TrayIcon::OnDoubleClick, this);
  Bind(wxEVT_MENU, &TrayIcon::OnMenuCommand, this);
}

bool TrayIcon::Add(const wxIcon& icon) {
  shown_ = SetIcon(icon, "Verimind");
  return shown_;
}

void TrayIcon::Remove() {
  if (shown_) RemoveIcon();
  shown_ = false;
}

wxMenu* TrayIcon::CreatePopupMenu() {
  auto* menu = new wxMenu;
  menu->Append(ToWxMenuId(ID_TRAY_RESTORE), "Restore");
  menu->AppendSeparator();
  menu->Append(ToWxMenuId(ID_TRAY_OPTIONS), "Options");
  menu->AppendSeparator();
  // The framework's own exit command, as on Windows.
  menu->Append(wxID_EXIT, "Exit");
  return menu;
}

void TrayIcon::OnDoubleClick(wxTaskBarIconEvent&) {
  wxCommandEvent restore(wxEVT_MENU, ToWxMenuId(ID_TRAY_RESTORE));
  owner_->GetEventHandler()->ProcessEvent(restore);
  owner_->Raise();
}

// The menu's commands reach the main window, as the tray menu's owner.
void TrayIcon::OnMenuCommand(wxCommandEvent& event) {
  wxCommandEvent command(wxEVT_MENU, event.GetId());
  owner_->GetEventHandler()->ProcessEvent(command);
}

}  // namespace vm
