#include "ui/win32/own_window.h"

namespace vm {

bool IsOtherOwnWindow(WindowHandle window, HWND main_dialog) {
  HWND hwnd = reinterpret_cast<HWND>(window);
  if (hwnd == nullptr || hwnd == main_dialog || !::IsWindow(hwnd)) return false;
  DWORD process = 0;
  ::GetWindowThreadProcessId(hwnd, &process);
  return process == ::GetCurrentProcessId();
}

}  // namespace vm
