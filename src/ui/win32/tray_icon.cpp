#include "ui/win32/tray_icon.h"

#include <cstring>

#include "ui/resource_ids.h"

namespace vm {

TrayIcon::TrayIcon() {
  data_.cbSize = sizeof data_;
}

void TrayIcon::Fill(HWND window, HICON icon) {
  data_ = {};
  data_.cbSize = sizeof data_;
  data_.hWnd = window;
  data_.uID = kTrayIconId;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = kTrayNotifyMessage;
  data_.hIcon = icon;
  std::strncpy(data_.szTip, "Verimind", sizeof data_.szTip - 1);
}

bool TrayIcon::Add() {
  shown_ = notify_(NIM_ADD, &data_) != FALSE;
  return shown_;
}

void TrayIcon::Remove() {
  notify_(NIM_DELETE, &data_);
  shown_ = false;
}

void TrayIcon::AddAgain() {
  if (shown_) Add();
}

void TrayIcon::ShowMenu() {
  HWND window = data_.hWnd;
  POINT pointer{};
  GetCursorPos(&pointer);
  // Without the foreground the menu would not close when clicked away from.
  SetForegroundWindow(window);
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  if (menu == nullptr) return;
  if (HMENU popup = GetSubMenu(menu, 0)) {
    TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, pointer.x, pointer.y,
                   0, window, nullptr);
    PostMessageA(window, WM_NULL, 0, 0);
  }
  DestroyMenu(menu);
}

}  // namespace vm
