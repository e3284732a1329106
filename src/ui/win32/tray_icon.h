#pragma once

#include "ui/win32/windows_api.h"

namespace vm {

// The callback message of the notification-area icon.
inline constexpr UINT kTrayNotifyMessage = WM_USER + 25;
inline constexpr UINT kTrayIconId = 1;

// The main window's icon in the notification area, shown while the window hides there.
class TrayIcon {
 public:
  // The shell's call, or a stand-in for tests.
  using NotifyFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAA);

  TrayIcon();

  // The record every later call uses; nothing is shown yet.
  void Fill(HWND window, HICON icon);
  bool Add();
  // Safe whether or not the icon is shown.
  void Remove();
  bool IsShown() const { return shown_; }
  // A restarted taskbar has forgotten its icons: adds ours again when it was shown.
  void AddAgain();
  void UseNotifyFunction(NotifyFunction notify) { notify_ = notify; }

  // The tray menu at the pointer; its command goes to the window.
  void ShowMenu();

  const NOTIFYICONDATAA& Data() const { return data_; }

 private:
  NOTIFYICONDATAA data_{};
  bool shown_ = false;
  NotifyFunction notify_ = &Shell_NotifyIconA;
};

}  // namespace vm
