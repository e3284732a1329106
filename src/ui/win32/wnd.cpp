#include "ui/win32/wnd.h"

namespace vm {
namespace {

constexpr UINT_PTR kSubclassId = 0x566D;  // one subclass per window; the id tells it apart
// The window property that leads from a window to its object.
constexpr const char* kObjectProperty = "vm.CWnd";

}  // namespace

CWnd::~CWnd() {
  UnsubclassWindow();
}

bool CWnd::SubclassWindow(HWND window) {
  if (window == nullptr || hwnd_ != nullptr) return false;
  if (!SetWindowSubclass(window, &CWnd::SubclassProc, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(this))) {
    return false;
  }
  SetPropA(window, kObjectProperty, this);
  hwnd_ = window;
  subclassed_ = true;
  PreSubclassWindow();
  return true;
}

bool CWnd::SubclassDlgItem(int id, HWND parent) {
  return SubclassWindow(::GetDlgItem(parent, id));
}

void CWnd::UnsubclassWindow() {
  if (!subclassed_) return;
  if (IsWindow(hwnd_)) {
    RemoveWindowSubclass(hwnd_, &CWnd::SubclassProc, kSubclassId);
    RemovePropA(hwnd_, kObjectProperty);
  }
  subclassed_ = false;
  hwnd_ = nullptr;
}

CWnd* CWnd::FromSubclassed(HWND window) {
  return window != nullptr ? static_cast<CWnd*>(GetPropA(window, kObjectProperty)) : nullptr;
}

bool CWnd::DrawItem(const DRAWITEMSTRUCT&) {
  return false;
}

void CWnd::Invalidate(bool erase) const {
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, erase ? TRUE : FALSE);
}

bool CWnd::IsWindowEnabled() const {
  return hwnd_ != nullptr && ::IsWindowEnabled(hwnd_) != FALSE;
}

RECT CWnd::GetClientRect() const {
  RECT r{};
  if (hwnd_ != nullptr) ::GetClientRect(hwnd_, &r);
  return r;
}

bool CWnd::ProcessMessage(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

LRESULT CWnd::Default() {
  return DefSubclassProc(hwnd_, current_.message, current_.wparam, current_.lparam);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR, DWORD_PTR self_data) {
  CWnd* self = reinterpret_cast<CWnd*>(self_data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &CWnd::SubclassProc, kSubclassId);
    RemovePropA(window, kObjectProperty);
    self->subclassed_ = false;
    self->hwnd_ = nullptr;
    return DefSubclassProc(window, message, wparam, lparam);
  }
  // Handlers may send messages that come back here before they return.
  const CurrentMessage outer = self->current_;
  self->current_ = {message, wparam, lparam};
  LRESULT result = 0;
  const bool handled = self->ProcessMessage(message, wparam, lparam, result);
  self->current_ = outer;
  return handled ? result : DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace vm
