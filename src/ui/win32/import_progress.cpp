#include "ui/win32/import_progress.h"

#include "ui/import_run.h"

namespace vm {
namespace {

constexpr int kClientWidth = 340;
constexpr int kClientHeight = 76;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 18;
constexpr int kBarHeight = 18;

// The outer rectangle for the client size, centred over the owner.
RECT PlaceOver(HWND owner, DWORD style, DWORD ex_style) {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT over{};
  GetWindowRect(owner, &over);
  const int left = (over.left + over.right - width) / 2;
  const int top = (over.top + over.bottom - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

void ImportProgress::Show(HWND owner, int progress, const std::string& text) {
  if (window_ == nullptr) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    const DWORD ex_style = WS_EX_TOOLWINDOW;
    const RECT at = PlaceOver(owner, style, ex_style);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    window_ =
        CreateWindowExA(ex_style, "STATIC", kImportTitle, style, at.left, at.top,
                        at.right - at.left, at.bottom - at.top, owner, nullptr, instance, nullptr);
    if (window_ == nullptr) return;
    label_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, kMargin, kMargin,
                             kClientWidth - 2 * kMargin, kLabelHeight, window_, nullptr, instance,
                             nullptr);
    bar_ = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, kMargin,
                           kMargin * 2 + kLabelHeight, kClientWidth - 2 * kMargin, kBarHeight,
                           window_, nullptr, instance, nullptr);
    SendMessageA(bar_, PBM_SETRANGE32, 0, kImportBarRange);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(owner, WM_GETFONT, 0, 0));
    if (font != nullptr) SendMessageA(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  SendMessageA(bar_, PBM_SETPOS, static_cast<WPARAM>(progress), 0);
  SetWindowTextA(label_, text.c_str());
}

void ImportProgress::Raise() {
  if (window_ != nullptr) SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void ImportProgress::Close() {
  if (window_ != nullptr) DestroyWindow(window_);
  window_ = label_ = bar_ = nullptr;
}

}  // namespace vm
