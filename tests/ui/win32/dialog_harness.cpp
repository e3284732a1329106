#include "dialog_harness.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/win32/image_dib.h"
#include "settings/file_locations.h"

namespace vm {
namespace {

// The trackbar and the other common controls of the dialogs.
const bool kControlsReady = [] {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  return InitCommonControlsEx(&controls) != FALSE;
}();

}  // namespace

void PumpFor(unsigned ms) {
  PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, unsigned timeout_ms) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= timeout_ms) return done();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
  return true;
}

EdgeRect ControlRect(HWND parent, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(parent, id), &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return FromRECT(r);
}

EdgeRect WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return FromRECT(r);
}

EdgeRect ClientRectOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return FromRECT(r);
}

ImageBuffer CaptureClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  ImageBuffer image(client.right, client.bottom);
  if (image.Empty()) return image;
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  const BITMAPINFO info = ImageDibInfo(image.Width(), image.Height());
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, image.Width(), image.Height(), dc, 0, 0, SRCCOPY);
  GdiFlush();
  // The section is laid out as the buffer is: 24-bit rows, bottom-up, padded alike.
  if (bits != nullptr) {
    std::memcpy(image.Bits(), bits, static_cast<size_t>(image.Stride()) * image.Height());
  } else {
    image.Clear();
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  return image;
}

void ClickButton(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

namespace {

struct PendingAction {
  std::string class_name;
  std::string title;
  std::function<void(HWND)> act;
  UINT_PTR timer = 0;
};
PendingAction g_pending;

void CALLBACK LookForWindow(HWND, UINT, UINT_PTR, DWORD) {
  HWND window = FindWindowA(g_pending.class_name.empty() ? nullptr : g_pending.class_name.c_str(),
                            g_pending.title.empty() ? nullptr : g_pending.title.c_str());
  if (window == nullptr || !IsWindowVisible(window)) return;
  KillTimer(nullptr, g_pending.timer);
  auto act = std::move(g_pending.act);
  g_pending = {};
  act(window);
}

}  // namespace

void WhenWindowShows(const std::string& title, std::function<void(HWND)> act) {
  g_pending = {"", title, std::move(act), 0};
  g_pending.timer = SetTimer(nullptr, 0, 30, &LookForWindow);
}

void WhenClassShows(const std::string& class_name, std::function<void(HWND)> act) {
  g_pending = {class_name, "", std::move(act), 0};
  g_pending.timer = SetTimer(nullptr, 0, 30, &LookForWindow);
}

std::string SettingsFileText() {
  std::ifstream in(SettingsFilePath(), std::ios::binary);
  if (!in) return std::string();
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void RemoveSettingsFile() {
  std::remove(SettingsFilePath().c_str());
}

}  // namespace vm
