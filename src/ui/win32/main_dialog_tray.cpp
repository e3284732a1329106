#include "settings/settings.h"
#include "ui/resource_ids.h"
#include "ui/timer_ids.h"
#include "ui/win32/main_dialog.h"

namespace vm {

MessageResult CBaseTemplateDlg::OnSysCommand(WPARAM wparam, LPARAM) {
  if ((wparam & 0xFFF0) == SC_MINIMIZE && Settings.MinimizeToTray) ArmTimer(IDT_TRAY_HIDE, 100);
  return kNotHandled;
}

MessageResult CBaseTemplateDlg::OnTrayNotify(WPARAM wparam, LPARAM lparam) {
  if (wparam != kTrayIconId) return Handled();
  switch (static_cast<UINT>(lparam)) {
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
      tray_.ShowMenu();
      break;
    case WM_LBUTTONDBLCLK:
      ShowWindow(hwnd_, SW_RESTORE);
      tray_.Remove();
      SetForegroundWindow(hwnd_);
      break;
    default:
      break;
  }
  return Handled();
}

void CBaseTemplateDlg::OnTrayRestore() {
  ShowWindow(hwnd_, SW_RESTORE);
  tray_.Remove();
}

void CBaseTemplateDlg::OnAppExit() {
  SendMessageA(hwnd_, WM_CLOSE, 0, 0);
}

}  // namespace vm
